#pragma once

#include <span>

#include "platform/core/math.h"

namespace spud {

/// An agent as the others see it, in (x, z).
struct Pedestrian {
    Vec2 position{0};
    Vec2 velocity{0};
    float radius = 0;
    int priority = 0;  ///< the lower has the right of way
};

struct Dodge {
    Vec2 velocity{0};      ///< to take instead of the wanted one, and no faster
    Vec2 push{0};          ///< the move that would undo the overlaps with others
    bool crowded = false;  ///< somebody is in the way
};

/// How `self`, who is one of `crowd`, gets round the others on its way to `goal`.
Dodge Avoid(const Pedestrian& self, Vec2 wantedVelocity, Vec2 goal, std::span<const Pedestrian> crowd);

}  // namespace spud
