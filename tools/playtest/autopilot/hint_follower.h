#pragma once

#include "playtest/stick_walker.h"

namespace spud {

/// Does what the onboarding shows, and nothing else: it walks to the arrow, lets go, and taps under the hand.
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
    Vec3 reached{0};  ///< the target that it stands at
};

}  // namespace spud
