/*
 * Keeps the constraint registered with the animation system from creation to destruction, and
 * works out the world position at which it holds its object.
 */
#include "platform/animation/follow_constraint.h"

#include "platform/animation/animation_system.h"
#include "platform/scene/object.h"

namespace spud {

void FollowConstraint::Created() { AnimationSystem::Current().Add(*this); }

void FollowConstraint::Destroyed() { AnimationSystem::Current().Remove(*this); }

void FollowConstraint::Snap() {
    if (!source) return;
    const Vec3 current = Owner().Position();
    const Vec3 held = source->Position() + source->Rotation() * offset;
    // An axis that is not followed keeps the object's own world coordinate.
    const Vec3 position{followX ? held.x : current.x, followY ? held.y : current.y,
                        followZ ? held.z : current.z};
    if (position != current) Owner().SetPosition(position);
}

}  // namespace spud
