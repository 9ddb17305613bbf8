#pragma once

#include <optional>

#include "platform/core/math.h"

namespace spud {

/// A collider's form in the world: a box, the core, padded all round by `radius`. A box has no padding, a
/// sphere's core is a point and a capsule's is a line.
struct Shape {
    Vec3 center{0};
    Quat rotation = kNoRotation;
    Vec3 halfCore{0};
    float radius = 0;

    /// Scaled to nothing. Such a shape touches nothing.
    bool IsEmpty() const { return radius == 0 && halfCore == Vec3{0}; }
    Bounds GetBounds() const;
    bool operator==(const Shape&) const = default;
};

struct Gap {
    float distance = 0;  ///< negative by the depth of an overlap
    Vec3 normal = kUp;   ///< the way that takes the second shape away from the first
};

Gap GapBetween(const Shape& a, const Shape& b);

/// How far along the unit `direction` a ray meets the shape, and the normal there. A ray from inside misses.
std::optional<Gap> CastRay(const Shape& shape, Vec3 origin, Vec3 direction);

}  // namespace spud
