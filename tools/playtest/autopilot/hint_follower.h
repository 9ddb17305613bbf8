#pragma once

#include "platform/scene/object.h"
#include "playtest/stick_walker.h"

namespace spud {

/// Does what the onboarding shows: it walks to the arrow, lets go, and taps under the hand. Like a player, it
/// gets on with the restaurant for a while when it has stood at the arrow a long time and nothing has come.
class HintFollower {
public:
    explicit HintFollower(Finger& finger) : finger(finger), walker(finger) {}

    /// Runs a frame or more if the step wants a button that is on the screen, and says whether it did.
    bool TryPress();
    /// Runs one frame, unless the onboarding is over or leaves the player to save up.
    bool TryWalk();

private:
    Finger& finger;
    StickWalker walker;
    Vec3 reached{0};          ///< the target that it stands at
    Ref<Object> marker;       ///< of the step that it follows
    double waitingSince = 0;  ///< unscaled seconds; when it reached the target
    double ownWayUntil = 0;   ///< unscaled seconds
};

}  // namespace spud
