#pragma once

#include "platform/scene/object.h"

namespace spud {

class NavAgent;

/// Walks a customer or a worker about, through the navigation agent on its object.
class AIMovement : public Component {
public:
    static constexpr float rotationSpeed = 25;  ///< share of the remaining turn made in a second

    Ref<NavAgent> navMeshAgent;

    /// Meant to be called in every frame. Does nothing off the mesh.
    void GoToPosition(Vec3 position);
    /// One frame's turn towards the position.
    void RotateToPosition(Vec3 position, float speed);
    static Quat LookAtSlowly(const Object& t, Vec3 target, float speed);
    /// Height plays no part.
    bool AmIArrivePosition(Vec3 position, float distance) const;
    void StopMovement();
    void StartMovement();

protected:
    void Created() override;

private:
    Vec3 goToPosition{0};
};

class CustomerMovement : public AIMovement {};

}  // namespace spud
