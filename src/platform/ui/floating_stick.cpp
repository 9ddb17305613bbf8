/*
 * Turns the drag away from the point first pressed into a deflection no longer than 1, and shows
 * the base only while the control is held.
 */
#include "platform/ui/floating_stick.h"

#include "platform/scene/object.h"

namespace spud {

void FloatingStick::Created() {
    if (const Ref<Object> base = Owner().Child(0); base && !handle) handle = base->Child(0);
    ShowBase();
}

void FloatingStick::PointerDown(Vec2 point) {
    center = point;
    if (const Ref<Object> base = Owner().Child(0)) base->SetPosition({center, 0});
    ShowBase();
}

void FloatingStick::PointerDragged(Vec2 point) {
    const Vec2 drag = point - center;
    // Dividing by the longer of the two caps the length: at radius 130 a drag of 65 gives 0.5, and
    // one of 260 gives 1.
    Deflect(drag / std::max(radius, glm::length(drag)));
}

void FloatingStick::PointerUp() {
    Stop();
    ShowBase();
}

void FloatingStick::PointerRegained(Vec2 point) {
    // No PointerDown comes with a regained finger, so the centre stays where the press began.
    Hold();
    PointerDragged(point);
}

void FloatingStick::Deflect(Vec2 deflection) {
    input = glm::length(deflection) > deadZone ? deflection : Vec2{0};
    if (handle) handle->SetLocalPosition({deflection * radius, 0});
}

void FloatingStick::ShowBase() {
    if (const Ref<Object> base = Owner().Child(0)) base->SetActive(IsHeld());
}

}  // namespace spud
