#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace spud {

class Image;

/// Shows on the screen where something in the world wants the player: its child "Pointer" stands on the thing,
/// or at the edge that is nearest to it.
class ItemPointer : public Component {
public:
    Ref<Object> target;
    float borderSize = 75;  ///< reference pixels
    Sprite arrow;           ///< its look at the edge
    Sprite sign;            ///< its look on the target

private:
    void Created() override;
    void Enabled() override { Update(); }
    void Update() override;

    Ref<Image> image;
};

/// Shows or hides a pointer, which is optional. None is shown while the buttons have made way.
void ShowItemPointer(const Ref<ItemPointer>& pointer, bool shown);

}  // namespace spud
