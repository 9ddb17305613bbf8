#pragma once

#include "playtest/finger.h"

namespace spud {

/// Walks the restaurant's player round the furniture, with the finger on the stick.
class StickWalker {
public:
    explicit StickWalker(Finger& finger) : finger(finger) {}

    /// Runs one frame of the way. True once the player is there, or right against a solid thing that stands
    /// there; the finger is then up.
    bool StepTowards(Vec3 target);
    /// The whole way. Throws a PlayError outside the restaurant, and after 60 s.
    void WalkTo(Vec3 target);

private:
    bool IsBlocked(Vec3 position);
    void StartDetour();
    Vec3 Veer(Vec3 direction);

    Finger& finger;
    Vec3 lastProgress{kInfinity};
    double stalledFor = 0;  ///< seconds
    double detourLeft = 0;  ///< seconds
    int detours = 0;
};

}  // namespace spud
