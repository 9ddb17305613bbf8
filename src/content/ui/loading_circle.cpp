/*
 * Lays a dark disc with a turning spinner over a video button's icon.
 */
#include "content/ui/loading_circle.h"

#include "content/ui/flourishes.h"

namespace spud {

Object& AddLoadingCircle(const ButtonParts& video) {
    const Vec2 size = video.icon->Owner().Get<Widget>()->Size();
    // For an icon 100 wide the disc's centre is 28 + 50 = 78 from the left.
    const Placement overIcon = At(kMiddleLeft, {28 + size.x / 2, 7}, size * 1.06f);
    Object& circle = AddImage(video.root, "LoadingCircle", "circle", overIcon, palette::kInk).Owner();
    Whirl(AddIcon(circle, "Spinner", "loading", Fill({12, 12})).Owner(), 300);
    return circle;
}

}  // namespace spud
