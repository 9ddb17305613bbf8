#pragma once

#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace spud {

class Image;
class Widget;

/// Shows on the screen where something in the world wants the player: its child "Pointer" stands on the thing,
/// or at the edge that is nearest to it.
class ItemPointer : public Component {
public:
    /// A part of the screen that the pointer must not cover while it is active.
    struct KeepOut {
        Ref<Widget> area;
        Vec2 wayOut;  ///< one step along x or y
    };

    Ref<Object> target;
    float borderSize = 75;          ///< reference pixels
    Sprite arrow;                   ///< its look at the edge
    Sprite sign;                    ///< its look on the target
    std::vector<KeepOut> keepOuts;  ///< left in this order

private:
    void Created() override;
    void Enabled() override { Update(); }
    void Update() override;
    Vec2 ClearOfHud(Vec2 point) const;

    Ref<Image> image;
};

/// Shows or hides a pointer, which is optional. None is shown while the buttons have made way.
void ShowItemPointer(const Ref<ItemPointer>& pointer, bool shown);

}  // namespace spud
