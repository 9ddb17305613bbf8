#pragma once

#include "platform/core/random.h"
#include "playtest/finger.h"

namespace spud {

/// Random taps, drags and holds, half of them aimed at buttons. In the restaurant it also strolls from zone to
/// zone, since most of what can be done there is done by standing somewhere.
class Monkey {
public:
    Monkey(Finger& finger, uint64_t seed) : finger(finger), random(seed) {}

    void Play(double seconds);

private:
    bool OneIn(int chances) { return random.Int(0, chances) == 0; }
    Vec2 AnyPoint();
    Vec2 NextTarget();
    void Gesture(double end);
    void Stroll(double end);
    void Pause(float longest, double end);

    Finger& finger;
    Random random;
};

}  // namespace spud
