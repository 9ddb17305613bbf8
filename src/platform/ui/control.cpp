/*
 * Follows one finger's hold on a control from Press through Follow to Release, with one PointerUp
 * for each hold however it ends.
 */
#include "platform/ui/control.h"

#include <utility>

#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace spud {

bool Control::IsUsable() const {
    if (!interactable || !IsRunning()) return false;
    for (Ref<Object> object = Owner(); object; object = object->Parent()) {
        const Ref<CanvasGroup> group = object->Get<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return true;
}

void Control::Press(Vec2 point) {
    Hold();
    PointerDown(point);
}

void Control::Follow(Vec2 point, bool moved) {
    if (!IsUsable()) {
        LetGo();
    } else if (!held) {
        PointerRegained(point);
    } else if (moved) {
        PointerDragged(point);
    }
}

void Control::Release(bool overControl) {
    // Read before LetGo clears it. A control that lost its hold on the way gives no click, nor
    // does one that PointerUp has just made unusable.
    const bool clicks = held && overControl;
    LetGo();
    if (clicks && IsUsable()) Clicked();
}

void Control::LetGo() {
    if (std::exchange(held, false)) PointerUp();
}

}  // namespace spud
