#pragma once

#include <string_view>

#include "idle/production/pool.h"
#include "platform/render/sprite.h"

namespace spud {

/// Badges that float up from a stack. The template's first child has an Image, its second a Text.
class PlusStack : public Pool {
public:
    Ref<Object> startingPoint;
    Ref<Object> endingPoint;
    Sprite stackImage;

    /// Does nothing while all the badges are up.
    void OpenPlusStackUI(std::string_view tag, float startingY);

private:
    void Created() override;
};

}  // namespace spud
