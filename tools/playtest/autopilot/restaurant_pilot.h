#pragma once

#include <map>
#include <optional>
#include <span>

#include "playtest/autopilot/errands.h"
#include "playtest/autopilot/hint_follower.h"
#include "playtest/stick_walker.h"

namespace spud {

/// Runs the restaurant: again and again it asks every chore for errands, and sees the most urgent one through.
class RestaurantPilot {
public:
    explicit RestaurantPilot(Finger& finger);
    /// One that does these chores alone.
    RestaurantPilot(Finger& finger, std::span<const Chore> duties)
        : finger(finger), duties(duties), walker(finger) {}

    bool followsHints = true;  ///< while the onboarding shows any, it does nothing else

    /// Runs at least one frame of the restaurant.
    void Step();
    /// The same, but makes for the runner levels.
    void Leave();
    /// It found nothing to do and nowhere to wait: only money from the levels will help.
    bool IsOutOfWork() const { return outOfWork; }

private:
    /// A place where an errand came to nothing, and until when it is left alone.
    struct Setback {
        Ref<Object> place;
        double until = 0;
    };

    bool HandlePanels();
    void Choose();
    float Score(const Errand& offer);
    void Pursue();
    bool IsShunned(const Errand& offer) const;

    Finger& finger;
    std::span<const Chore> duties;
    StickWalker walker;
    HintFollower hints{finger};
    ErrandBoard board;
    std::optional<Errand> errand;
    std::vector<Setback> setbacks;
    std::map<uint64_t, double> lastChosen;  ///< unscaled time, by the id of a place whose errands grow
    bool arrived = false;
    bool outOfWork = false;
    double timeLeft = 0;    ///< seconds for the walk, or for the stay once it has arrived
    double nextChoice = 0;  ///< unscaled time, as is the next look for panels
    double nextLook = 0;
};

}  // namespace spud
