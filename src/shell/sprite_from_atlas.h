#pragma once

#include <string>
#include <string_view>

#include "platform/ui/image.h"

namespace spud {

/// Gives the image on its object a sprite of the game's atlas, by name.
class SpriteFromAtlas : public Component {
public:
    std::string spriteName;
    ImageType imageType = ImageType::Sliced;
    float pixelsPerUnitMultiplier = 1;

    void SetSprite(std::string_view name);

private:
    void Started() override { SetSprite(spriteName); }
};

}  // namespace spud
