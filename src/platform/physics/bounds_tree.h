#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/core/math.h"

namespace spud {

/// Finds numbered boxes by place, on Bullet's dynamic tree. Bullet's collision world is not used above it:
/// that allocates for each new pair, and works out contact points that a trigger has no use for.
class BoundsTree {
public:
    BoundsTree();
    ~BoundsTree();

    /// Adds the box with this number, or moves it.
    void Place(uint32_t number, const Bounds& bounds);
    void Remove(uint32_t number);

    // An answer is in no particular order, and lasts until the next question.
    std::span<const uint32_t> Overlapping(const Bounds& bounds);
    std::span<const uint32_t> Crossed(Vec3 from, Vec3 to);

private:
    struct State;
    std::unique_ptr<State> state;
};

inline Bounds Widened(const Bounds& bounds, float margin) { return {bounds.min - margin, bounds.max + margin}; }

inline bool Overlap(const Bounds& a, const Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.z <= b.max.z && b.min.z <= a.max.z &&
           a.min.y <= b.max.y && b.min.y <= a.max.y;
}

}  // namespace spud
