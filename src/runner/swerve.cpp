/*
 * Reads the sideways drag and eases a runner's rotation towards it, for both steering components.
 */
#include "runner/swerve.h"

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/object.h"

namespace spud {
namespace {

void TurnTowards(Object& runner, Vec3 way) {
    constexpr float kTurnRate = 5;  // share of the way each second
    // Each call covers part of the remaining angle: a delta of 0.02 gives 5 * 0.02, a tenth.
    runner.SetRotation(Slerp(runner.Rotation(), LookRotation(way), kTurnRate * Time().Delta()));
}

// With drag 3 at x 1 the way is (2, 0, 1).
void RotateWithFinger(Object& runner, float drag) { TurnTowards(runner, {drag - runner.Position().x, 0, 1}); }

void SetZeroRotate(Object& runner) { TurnTowards(runner, kForward); }

}  // namespace

float SidewaysDrag() {
    const Pointer& pointer = Input().GetPointer();
    return pointer.held ? pointer.delta.x : 0.0f;
}

void TurnWithDrag(Object& runner, float drag) {
    drag != 0 ? RotateWithFinger(runner, drag) : SetZeroRotate(runner);
}

}  // namespace spud
