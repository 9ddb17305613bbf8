#include "platform/animation/spin.h"

#include "platform/core/game_clock.h"
#include "platform/scene/object.h"

namespace spud {

void Spin::Update() {
    const float degrees =
        glm::length(degreesPerSecond) * (useUnscaledTime ? Time().UnscaledDelta() : Time().Delta());
    if (degrees == 0) return;
    // One turn about the combined axis: three in a row would add up differently at each frame rate.
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(degrees, degreesPerSecond));
}

}  // namespace spud
