#include "meta/item_pointer.h"

#include "platform/core/display.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/widget.h"
#include "shell/game_components.h"

namespace spud {

void ItemPointer::Created() { image = Owner().Find("Pointer")->Get<Image>(); }

void ItemPointer::Update() {
    if (!target) return;
    const Vec2 point{Camera::Main()->WorldToScreen(target->Position())};
    const Vec2 lowest{borderSize};
    const Vec2 highest = Screen().Size() - borderSize;
    const Vec2 place = ClearOfHud(glm::clamp(point, lowest, highest));
    const bool inView = glm::all(glm::greaterThan(point, lowest)) && glm::all(glm::lessThan(point, highest));
    image->sprite = inView && place == point ? sign : arrow;
    image->Owner().SetPosition({place, 0});
}

Vec2 ItemPointer::ClearOfHud(Vec2 point) const {
    for (const KeepOut& keepOut : keepOuts) {
        if (!keepOut.area || !keepOut.area->Owner().IsActive()) continue;
        const Rect covered = keepOut.area->ScreenRect();
        const Rect tooNear{covered.min - borderSize, covered.max + borderSize};
        if (!tooNear.Contains(point)) continue;
        const int axis = keepOut.wayOut.x != 0 ? 0 : 1;
        point[axis] = keepOut.wayOut[axis] > 0 ? tooNear.max[axis] : tooNear.min[axis];
    }
    return point;
}

void ShowItemPointer(const Ref<ItemPointer>& pointer, bool shown) {
    if (pointer) pointer->Owner().SetActive(shown && !Registry().clickableUIsClosed);
}

}  // namespace spud
