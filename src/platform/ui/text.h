#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/math.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text_layout.h"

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

    /// The font size after auto sizing.
    float FittedSize() const;
    /// The box that the lines take up as drawn, in the object's own units.
    Rect MeasuredRect() const;
    Vec2 MeasuredSize() const { return MeasuredRect().Size(); }

    void Paint(Painter& painter, Rect rect) const override;

private:
    const TextLayout& LayoutIn(Rect rect) const;

    std::string text;
    mutable std::optional<TextStyle> laidOutWith;  ///< cleared when the text changes
    mutable TextLayout layout;
};

}  // namespace spud
