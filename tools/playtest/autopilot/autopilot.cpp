#include "playtest/autopilot/autopilot.h"

#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "playtest/autopilot/menus.h"
#include "runner/run_manager.h"
#include "shell/game_components.h"

namespace spud {

void Autopilot::Play(double seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

bool Autopilot::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Time().UnscaledNow() + seconds - finger.FrameTime() / 2;
    // A finger that someone else left down may be holding a control.
    Lift(finger);
    while (!condition() && Time().UnscaledNow() < end) Step();
    Lift(finger);
    return condition();
}

/// Runs at least one frame.
void Autopilot::Step() {
    if (Videos().IsShowing() || Scenes().IsLoading()) return finger.Rest();
    if (GManager::Instance()) return runner.Step(WantsRestaurant());
    if (GameComponents::Instance()) return WantsRestaurant() ? restaurant.Step() : restaurant.Leave();
    finger.Rest();
}

bool Autopilot::WantsRestaurant() {
    constexpr double kShift = 180;    // seconds in the restaurant
    constexpr double kOuting = 60;    // seconds among the levels, which comes to two
    constexpr double kLookRound = 5;  // seconds
    if (inRestaurant != static_cast<bool>(GameComponents::Instance())) {
        inRestaurant = !inRestaurant;
        stayedFor = 0;
    }
    stayedFor += finger.FrameTime();
    if (mode != PlayMode::Both) return mode == PlayMode::Restaurant;
    if (!inRestaurant) return stayedFor > kOuting;
    if (stayedFor > kLookRound && restaurant.IsOutOfWork()) stayedFor = kShift;
    return stayedFor < kShift;
}

}  // namespace spud
