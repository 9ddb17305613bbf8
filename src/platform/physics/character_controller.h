#pragma once

#include "platform/physics/collider.h"

namespace spud {

/// A solid capsule that a rule walks about. It keeps no position of its own, so its object may also be moved
/// in any other way.
class CharacterController : public CapsuleCollider, public Mover {
public:
    using CapsuleCollider::CapsuleCollider;

    /// Moves the object by `motion` in the world, sliding along solid colliders. Does nothing while disabled.
    void Move(Vec3 motion);
    /// Whether the last Move ended on something flat enough to stand on.
    bool IsGrounded() const { return grounded; }

protected:
    void Created() override;
    void Destroyed() override;

private:
    bool grounded = false;
};

}  // namespace spud
