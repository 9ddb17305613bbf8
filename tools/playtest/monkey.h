#pragma once

#include "platform/core/random.h"
#include "playtest/finger.h"

namespace spud {

/// Random taps, drags and holds, half of them aimed at buttons.
class Monkey {
public:
    Monkey(Finger& finger, uint64_t seed) : finger(finger), random(seed) {}

    void Play(double seconds);

private:
    Vec2 AnyPoint();
    Vec2 NextTarget();
    void Gesture(double end);

    Finger& finger;
    Random random;
};

}  // namespace spud
