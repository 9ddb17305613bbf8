#include "platform/physics/body.h"

#include "platform/core/game_clock.h"
#include "platform/physics/physics.h"

namespace spud {
namespace {

/// Under a parent, writing one world axis disturbs the others by rounding.
bool Differs(float a, float b) { return std::abs(a - b) > 1e-5f + 5e-7f * std::abs(a); }

}  // namespace

void KinematicBody::Created() { ColliderSet::Current().MoverChanged(Owner()); }

void KinematicBody::Destroyed() { ColliderSet::Current().MoverChanged(Owner()); }

void Body::Created() {
    KinematicBody::Created();
    Physics().Add(*this);
}

void Body::Enabled() { previous = current = shown = ObjectPose(); }

void Body::BeginStep() {
    AdoptPosition();
    AdoptRotation();
    Show(current);
    previous = current;
}

void Body::Advance() {
    const Vec3 beforeRules = current.position;
    AdoptPosition();
    current.rotation = shown.rotation = Owner().LocalRotation();
    // A body that runs into a rule's limit oversteps it in every step and is put back in the next. Drawing
    // that would make it shiver, so it is drawn at the limit.
    fenced = glm::lessThan((current.position - beforeRules) * velocity, Vec3{0});
    if (velocity == Vec3{0}) return;
    current.position += Physics().SlideMover(Owner(), velocity * kPhysicsStep).moved;
    Show(current);
}

void Body::Interpolate(float fraction) {
    AdoptPosition();
    AdoptRotation();
    const Vec3 between = previous.position + (current.position - previous.position) * fraction;
    const bool turns = previous.rotation != current.rotation;
    Show({glm::mix(between, previous.position, fenced),
          turns ? Slerp(previous.rotation, current.rotation, fraction) : current.rotation});
}

void Body::AdoptPosition() {
    const Vec3 position = Owner().Position();
    for (int axis = 0; axis < 3; ++axis) {
        if (!Differs(position[axis], shown.position[axis])) continue;
        previous.position[axis] = current.position[axis] = shown.position[axis] = position[axis];
    }
}

void Body::AdoptRotation() {
    const Quat rotation = Owner().LocalRotation();
    if (rotation != shown.rotation) previous.rotation = current.rotation = shown.rotation = rotation;
}

void Body::Show(const Pose& pose) {
    // Writing an unchanged pose would wake everything below a body that rests.
    if (pose.position != shown.position) Owner().SetPosition(pose.position);
    if (pose.rotation != shown.rotation) Owner().SetLocalRotation(pose.rotation);
    shown = ObjectPose();
}

}  // namespace spud
