#include "platform/core/game_clock.h"

#include <algorithm>
#include <cmath>

namespace spud {
namespace {

constexpr double kLongestFrame = 1.0 / 3.0;
constexpr double kExactStep = 0.02;  // kPhysicsStep without the rounding of a float

}  // namespace

void GameClock::SetScale(float value) {
    if (std::isfinite(value) && value >= 0) scale = value;
}

void GameClock::BeginFrame(double realSeconds) {
    const double real = std::clamp(realSeconds, 0.0, kLongestFrame);
    const double scaled = held ? 0.0 : real * scale;
    ++frameNumber;
    unscaledNow += real;
    now += scaled;
    unstepped += scaled;
    unscaledDelta = static_cast<float>(real);
    delta = static_cast<float>(scaled);
}

bool GameClock::NextPhysicsStep() {
    // A step may itself start a video; the steps still owed then wait until it is over.
    inPhysicsStep = !held && unstepped + kTimeTolerance >= kExactStep;
    if (inPhysicsStep) unstepped -= kExactStep;
    return inPhysicsStep;
}

float GameClock::StepFraction() const {
    return static_cast<float>(std::clamp(unstepped / kExactStep, 0.0, 1.0));
}

}  // namespace spud
