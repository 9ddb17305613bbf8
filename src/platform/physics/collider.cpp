/*
 * Passes each stage of a collider's life on to the current ColliderSet, and works out world shapes
 * from the object's pose and scale.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/collider_set.h"

namespace spud {

void Collider::Created() { ColliderSet::Current().Add(*this); }

void Collider::Enabled() { ColliderSet::Current().SetLive(*this, true); }

void Collider::Disabled() { ColliderSet::Current().SetLive(*this, false); }

void Collider::Destroyed() { ColliderSet::Current().Remove(*this); }

Shape BoxCollider::WorldShape() const {
    // A mirroring scale is negative, and half sizes must not be.
    return {Owner().ToWorld(center), Owner().Rotation(), glm::abs(size * Owner().WorldScale()) * 0.5f};
}

Shape SphereCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    return {.center = Owner().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

Shape CapsuleCollider::WorldShape() const {
    const Vec3 scale = glm::abs(Owner().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // Half the line between the cap centres: radius 0.5 and height 2 give 0.5 unscaled, while
    // height 0.8 would give -0.1 and becomes 0, a sphere.
    const float halfLine = std::max(height * scale.y * 0.5f - worldRadius, 0.0f);
    return {Owner().ToWorld(center), Owner().Rotation(), {0, halfLine, 0}, worldRadius};
}

}  // namespace spud
