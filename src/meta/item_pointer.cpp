/*
 * Moves a marker to its target's projected position on the screen and swaps its sprite at the
 * edge. Without a target the marker stays as it is.
 */
#include "meta/item_pointer.h"

#include "platform/core/display.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "shell/game_components.h"

namespace spud {

void ItemPointer::Created() { image = Owner().Find("Pointer")->Get<Image>(); }

void ItemPointer::Update() {
    if (!target) return;
    const Vec2 point{Camera::Main()->WorldToScreen(target->Position())};
    const Vec2 lowest{borderSize};
    const Vec2 highest = Screen().Size() - borderSize;
    const bool inView = glm::all(glm::greaterThan(point, lowest)) && glm::all(glm::lessThan(point, highest));
    image->sprite = inView ? sign : arrow;
    // With a border of 75, a target at (30, 500) is marked at (75, 500).
    image->Owner().SetPosition({inView ? point : glm::clamp(point, lowest, highest), 0});
}

void ShowItemPointer(const Ref<ItemPointer>& pointer, bool shown) {
    // A refused showing is not remembered; the caller has to ask again.
    if (pointer) pointer->Owner().SetActive(shown && !Registry().clickableUIsClosed);
}

}  // namespace spud
