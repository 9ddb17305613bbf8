#include "playtest/autopilot/autopilot.h"

#include "platform/core/game_clock.h"
#include "platform/services/rewarded_videos.h"
#include "playtest/autopilot/menus.h"
#include "runner/run_manager.h"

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
    if (!Videos().IsShowing() && GManager::Instance()) return runner.Step();
    Lift(finger);
    finger.Frame();
}

}  // namespace spud
