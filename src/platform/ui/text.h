#pragma once

#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"

namespace spud {

class Text : public Graphic {
public:
    float fontSize = 48;
    Vec2 alignment{0.5f, 0.5f};  ///< (0, 0) is lower left
    bool autoSize = true;        ///< shrinks below fontSize where the text would not fit
    bool wrap = false;           ///< breaks lines between words; '\n' always breaks
    Color outline = kBlack;
    float outlineWidth = 0;  ///< as a share of the font size, up to 0.2

    const std::string& GetText() const { return text; }
    /// UTF-8. Cheap when nothing changes, so it may be called every frame.
    void SetText(std::string_view value);

private:
    std::string text;
};

}  // namespace spud
