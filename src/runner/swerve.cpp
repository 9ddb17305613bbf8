#include "runner/swerve.h"

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/object.h"

namespace spud {

float SidewaysDrag() {
    const Pointer& pointer = Input().GetPointer();
    return pointer.held ? pointer.delta.x : 0.0f;
}

void TurnWithDrag(Object& runner, float drag) {
    constexpr float kTurnRate = 5;  // share of the way each second
    const Vec3 way = drag != 0 ? Vec3{drag - runner.Position().x, 0, 1} : kForward;
    runner.SetRotation(Slerp(runner.Rotation(), LookRotation(way), kTurnRate * Time().Delta()));
}

}  // namespace spud
