#pragma once

#include "playtest/autopilot/lane_planner.h"
#include "playtest/autopilot/track_survey.h"

namespace spud {

class Finger;
class GManager;

/// Plays runner levels: starts them, steers, continues and retries. Among the bonus levels it plays on to the
/// last, and then goes back to the others.
class RunnerPilot {
public:
    explicit RunnerPilot(Finger& finger) : finger(finger) {}

    /// Runs at least one frame of a runner level. With `leave` it goes to the restaurant rather than start
    /// another, if that is open.
    void Step(bool leave);

private:
    void WorkScreen(GManager& run, bool leave);
    bool PressWayOut(const GManager& run);
    bool PressLevelButton(GManager& run);
    void Grip();
    void Steer(GManager& run);

    Finger& finger;
    Ref<GManager> surveyed;  ///< the level that `track` describes
    TrackSurvey track;
    LanePlanner planner;
    float lane = 0;       ///< the x that it steers for
    double nextPlan = 0;  ///< game time
    double nextLook = 0;  ///< unscaled time of the next look at the buttons
    bool wonBonusLevel = false;
};

}  // namespace spud
