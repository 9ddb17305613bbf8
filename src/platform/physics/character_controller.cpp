/*
 * Walks a capsule by asking physics how far it gets and moving the object by that much.
 */
#include "platform/physics/character_controller.h"

#include "platform/physics/physics.h"

namespace spud {

void CharacterController::Move(Vec3 motion) {
    // While switched off, `grounded` keeps its value from the last Move that ran.
    if (!IsRunning()) return;
    const Shape shape = WorldShape();
    const SlideResult slide = Physics().Slide({&shape, 1}, motion, Owner());
    grounded = slide.grounded;
    if (slide.moved != Vec3{0}) Owner().SetPosition(Owner().Position() + slide.moved);
}

void CharacterController::Created() {
    CapsuleCollider::Created();
    ColliderSet::Current().MoverChanged(Owner());
}

void CharacterController::Destroyed() {
    CapsuleCollider::Destroyed();
    ColliderSet::Current().MoverChanged(Owner());
}

}  // namespace spud
