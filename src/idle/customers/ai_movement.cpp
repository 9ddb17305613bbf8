/*
 * Steers a character by handing destinations to its navigation agent, and turns it by hand towards
 * a point, a little in each frame.
 */
#include "idle/customers/ai_movement.h"

#include "platform/core/game_clock.h"
#include "platform/navigation/nav_agent.h"
#include "shell/extension_methods.h"

namespace spud {

namespace {
// Compares the squared length, so the limit is a hundred-thousandth of a unit.
bool IsNothing(Vec3 v) { return LengthSquared(v) < 1e-10f; }
}  // namespace

void AIMovement::Created() { navMeshAgent = Owner().Get<NavAgent>(); }

void AIMovement::GoToPosition(Vec3 position) {
    // A repeated call for the same place is skipped while the agent moves, so the destination is
    // not set anew in every frame. At a standstill it is set again.
    const bool underWayThere = IsNothing(position - goToPosition) && !IsNothing(navMeshAgent->Velocity());
    if (underWayThere || !navMeshAgent->IsOnMesh()) return;
    goToPosition = position;
    navMeshAgent->SetDestination({position.x, Owner().Position().y, position.z});
}

void AIMovement::RotateToPosition(Vec3 position, float speed) {
    Owner().SetRotation(LookAtSlowly(Owner(), position, speed));
}

Quat AIMovement::LookAtSlowly(const Object& t, Vec3 target, float speed) {
    // The share turned grows with the frame time: at speed 25, a frame of 0.02 seconds makes half
    // of the remaining turn.
    Quat turned = Lerp(t.Rotation(), LookRotation(target - t.Position()), Time().Delta() * speed);
    // Only the yaw is kept.
    turned.x = turned.z = 0;
    return turned;
}

bool AIMovement::AmIArrivePosition(Vec3 position, float distance) const {
    return FlatDistance(Owner().Position(), position) <= distance;
}

void AIMovement::StopMovement() { navMeshAgent->SetEnabled(false); }

void AIMovement::StartMovement() { navMeshAgent->SetEnabled(true); }

}  // namespace spud
