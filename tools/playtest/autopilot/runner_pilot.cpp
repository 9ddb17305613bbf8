/*
 * Plays runner levels by switching between two modes. Outside an active run it lifts the finger
 * and looks at intervals for a button to press; during a run it holds the thumb down and drags it
 * sideways. The lane comes from the planner, which works on a survey taken once per level, and the
 * drag closes part of the gap to that lane each frame.
 */
#include "playtest/autopilot/runner_pilot.h"

#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/ui/controls.h"
#include "playtest/autopilot/menus.h"
#include "playtest/finger.h"
#include "runner/bonus_level_loader.h"
#include "runner/level_screen.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"

namespace spud {
namespace {

constexpr double kLookInterval = 0.25;  // seconds
constexpr double kPlanInterval = 0.12;  // seconds
/// The most of the way to its lane that one frame may drag. A drag shows a frame late, so more would overshoot.
constexpr float kMaxDragShare = 0.3f;
constexpr float kThumbHeight = 420;  // reference pixels

}  // namespace

void RunnerPilot::Step(bool leave) {
    GManager& run = *GManager::Instance();
    if (!run.isGameStarted || run.isGamePaused || run.IsFinishLineReached) return WorkScreen(run, leave);
    finger.IsDown() ? Steer(run) : Grip();
}

void RunnerPilot::WorkScreen(GManager& run, bool leave) {
    if (finger.IsDown()) return finger.Release();
    if (Time().UnscaledNow() >= nextLook) {
        nextLook = Time().UnscaledNow() + kLookInterval;
        // The order matters: an open panel goes first, and leaving is tried before a button that
        // would start another level.
        if (TryClosePanel(finger) || (leave && PressWayOut(run)) || PressLevelButton(run)) return;
    }
    finger.Frame();
}

bool RunnerPilot::PressWayOut(const GManager& run) {
    return !run.isGameStarted &&
           TryTap(finger, FindByName(run.bonusLevel ? "BackToLevelsButton" : "RestaurantButton"));
}

bool RunnerPilot::PressLevelButton(GManager& run) {
    const Object& screen = UIM::Instance()->Owner();
    // Remembers a win for as long as bonus levels go on, since the finish flag may be gone by the
    // time the level count is checked. Any other level clears it.
    wonBonusLevel = run.bonusLevel && (wonBonusLevel || run.IsFinishLineReached);
    if (wonBonusLevel && !run.isGameStarted && BonusLevelLoader::Instance()->CurrentLevelCount() == 0 &&
        TryTap(finger, FindByName("BackToLevelsButton"))) {
        return true;
    }
    const Ref<Button> retry = screen.Find("FullscreenFail")->GetInChildren<Button>();
    return (retry && TryTap(finger, retry->Owner())) ||
           TryTap(finger, screen.Find("FullscreenSuccess/FullscreenButton")) ||
           TryTap(finger, screen.Find("FullscreenButton"));
}

void RunnerPilot::Grip() {
    // Not every panel pauses the run, and the thumb must not come down on its controls.
    if (!TryClosePanel(finger)) finger.Press({Screen().Size().x / 2, kThumbHeight});
}

void RunnerPilot::Steer(GManager& run) {
    // A different run object means a new level, so the old survey and lane no longer apply.
    if (surveyed.Get() != &run) {
        surveyed = run;
        track = SurveyTrack();
        lane = 0;
    }
    const SwerveController& steering = *run.si;
    if (Time().Now() >= nextPlan) {
        nextPlan = Time().Now() + kPlanInterval;
        lane = planner.Choose(track, run.mainPlatformManager->platformList, steering, lane);
    }
    // The drag below divides by this value.
    if (steering.spX == 0) return finger.Frame();

    // At 60 frames a second the share is about 0.0167 / 0.11 = 0.15, so a lane 1 m away asks for
    // 0.15 m. At 20 frames it would be 0.45 and is capped at 0.3.
    const float share = std::min(Time().Delta() / LanePlanner::kReactionTime, kMaxDragShare);
    const float metres = (lane - run.Player->Position().x) * share;
    const float x = finger.Position().x + metres / (steering.spX * kPhysicsStep);
    // Out of room at the screen's edge, it lets go, and the next step grips again in the middle.
    if (x < 0 || x > Screen().Size().x) return finger.Release();
    finger.Move({x, kThumbHeight});
}

}  // namespace spud
