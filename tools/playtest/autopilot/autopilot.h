#pragma once

#include <functional>

#include "playtest/autopilot/runner_pilot.h"
#include "playtest/finger.h"

namespace spud {

/// Plays the game the way a good player would. It reads the scene, but acts only through the finger, and
/// carries on from whatever state it finds.
class Autopilot {
public:
    explicit Autopilot(Finger& finger) : finger(finger), runner(finger) {}

    /// Plays for this much unscaled time, and lifts the finger.
    void Play(double seconds);
    /// The same, but stops as soon as the condition holds, and says whether it came to.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds);

private:
    void Step();

    Finger& finger;
    RunnerPilot runner;
};

}  // namespace spud
