/*
 * Applies a named atlas sprite to the image and stores the name, so that Started repeats an
 * earlier SetSprite call rather than undoing it.
 */
#include "shell/sprite_from_atlas.h"

#include "platform/render/sprite_atlas.h"
#include "platform/scene/object.h"

namespace spud {

void SpriteFromAtlas::SetSprite(std::string_view name) {
    spriteName = std::string(name);
    Image& image = *Owner().Get<Image>();
    image.sprite = SpriteNamed(spriteName);
    image.type = imageType;
    image.pixelsPerUnitMultiplier = pixelsPerUnitMultiplier;
}

}  // namespace spud
