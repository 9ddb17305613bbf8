#pragma once

#include <functional>

#include "playtest/autopilot/restaurant_pilot.h"
#include "playtest/autopilot/runner_pilot.h"
#include "playtest/finger.h"

namespace spud {

/// Where the autopilot plays. It gets there by the game's buttons, and wins the levels that lie in its way.
enum class PlayMode { Runner, Restaurant, Both };

/// Plays the game the way a good player would. It reads the scene, but acts only through the finger, and
/// carries on from whatever state it finds.
class Autopilot {
public:
    explicit Autopilot(Finger& finger, PlayMode mode = PlayMode::Runner)
        : mode(mode), finger(finger), runner(finger), restaurant(finger) {}

    PlayMode mode;

    /// Otherwise it gets on with the restaurant, whatever the onboarding says.
    void FollowHints(bool follows) { restaurant.followsHints = follows; }

    /// Plays for this much unscaled time, and lifts the finger.
    void Play(double seconds);
    /// The same, but stops as soon as the condition holds, and says whether it came to.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds);

private:
    void Step();
    bool WantsRestaurant();

    Finger& finger;
    RunnerPilot runner;
    RestaurantPilot restaurant;
    bool inRestaurant = false;
    double stayedFor = 0;  ///< seconds played since it last changed sides
};

}  // namespace spud
