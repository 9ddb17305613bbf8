/*
 * Answers ray and slide questions against the colliders' proxies, and runs the bodies through each
 * step. Questions refresh the proxies first, so they see whatever has been moved just before. A
 * slide gathers the obstacles within reach once, then goes forward in short strides, pushing the
 * shapes out of whatever they have entered after each one.
 */
#include "platform/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_clock.h"

namespace spud {
namespace {

constexpr float kLongestRay = 1e4f;       // metres
constexpr float kGroundNormal = 0.7f;     // the least upward part of a normal that can be stood on: 45 degrees
constexpr float kGroundDistance = 0.01f;  // metres above the ground that still count as on it
constexpr float kAllowedDepth = 1e-4f;    // metres; without it, rounding would keep a resting shape stirring
constexpr float kShortestStride = 0.02f;  // metres
constexpr float kMostStrides = 256;
constexpr int kMostPushes = 4;  // a corner takes several

/// A stride of less than half a shape's thickness cannot carry its middle through a thin wall.
float StrideFor(const Shape& shape) {
    // A sphere of radius 0.5 gets strides of 0.25 m; a box 0.1 m thick gets 0.025 m.
    const float halfThickness = std::min({shape.halfCore.x, shape.halfCore.y, shape.halfCore.z}) + shape.radius;
    return std::max(halfThickness * 0.5f, kShortestStride);
}

/// What is too steep to stand on pushes sideways only, or a rounded foot would climb it bit by bit.
Vec3 WayOut(const Gap& gap) {
    if (std::abs(gap.normal.y) >= kGroundNormal) return gap.normal * -gap.distance;
    const Vec3 sideways{gap.normal.x, 0, gap.normal.z};
    // Dividing by the squared length makes the sideways way long enough to clear the full depth.
    // With normal (0.8, 0.6, 0) and depth 0.1 it is 0.125 along x, of which 0.125 * 0.8 = 0.1 lies
    // along the normal.
    return sideways * (-gap.distance / LengthSquared(sideways));
}

}  // namespace

std::optional<RayHit> PhysicsWorld::Raycast(Vec3 origin, Vec3 direction, float maxDistance, Triggers triggers) {
    direction = Normalized(direction);
    // Written as a negation so that a NaN distance is turned away too.
    if (direction == Vec3{0} || !(maxDistance > 0)) return {};
    colliders.Refresh();
    // The cap keeps the ray's end finite: infinity times a zero part of the direction would be
    // NaN.
    float reach = std::min(maxDistance, kLongestRay);
    std::optional<RayHit> nearest;
    for (const uint32_t slot : colliders.Tree().Crossed(origin, origin + direction * reach)) {
        const Proxy& proxy = colliders[slot];
        if (!proxy.live || (proxy.isTrigger && triggers == Triggers::Ignore)) continue;
        const std::optional<Gap> hit = CastRay(proxy.shape, origin, direction);
        // The tree only offers candidates by their loose boxes. `reach` shrinks with each hit, so
        // a later one must be at least as near to replace it.
        if (!hit || hit->distance > reach) continue;
        reach = hit->distance;
        nearest = RayHit{proxy.collider, origin + direction * reach, hit->normal, reach};
    }
    return nearest;
}

SlideResult PhysicsWorld::Slide(std::span<const Shape> shapes, Vec3 motion, const Object& self) {
    colliders.Refresh();
    return SlideAmongKnown(shapes, motion, self);
}

SlideResult PhysicsWorld::SlideMover(const Object& self, Vec3 motion) {
    colliders.Refresh();
    moverShapes.clear();
    for (const uint32_t slot : colliders.MovingSolids()) {
        if (colliders[slot].mover == &self) moverShapes.push_back(colliders[slot].shape);
    }
    // Without solid colliders nothing can be in the way, so the whole motion is granted,
    // ungrounded.
    return moverShapes.empty() ? SlideResult{motion} : SlideAmongKnown(moverShapes, motion, self);
}

SlideResult PhysicsWorld::SlideAmongKnown(std::span<const Shape> shapes, Vec3 motion, const Object& self) {
    const float length = glm::length(motion);
    // An infinite or NaN motion gets nowhere, rather than spoiling the object's position.
    if (!std::isfinite(length)) return {};
    Bounds reach;
    float stride = kInfinity;
    for (const Shape& shape : shapes) {
        const Bounds bounds = shape.GetBounds();
        reach.Include(bounds.min);
        reach.Include(bounds.max);
        stride = std::min(stride, StrideFor(shape));
    }
    // The extra stride leaves some room for being pushed aside.
    FindObstacles(Widened(reach, length + stride), self);

    SlideResult slide;
    // A motion of 1 m at a stride of 0.25 m takes 4. Even no motion takes one, which pushes out
    // overlaps and finds the ground. Beyond 256 the strides grow longer instead of more numerous.
    const float strides = std::clamp(std::ceil(length / stride), 1.0f, kMostStrides);
    for (int i = 0; i < static_cast<int>(strides); ++i) {
        // This clears `grounded` as well, so that the result speaks of the last stride alone.
        slide = {slide.moved + motion / strides};
        bool pushed = true;
        for (int push = 0; push < kMostPushes && pushed; ++push) {
            pushed = false;
            for (const Shape& shape : shapes) pushed |= PushOut(shape, slide);
        }
    }
    return slide;
}

void PhysicsWorld::FindObstacles(const Bounds& reach, const Object& self) {
    obstacles.clear();
    for (const uint32_t slot : colliders.Tree().Overlapping(reach)) {
        const Proxy& proxy = colliders[slot];
        if (proxy.live && !proxy.isTrigger && !proxy.owner->IsUnder(self)) obstacles.push_back(slot);
    }
    // Pushes depend on their order, and the tree gives none. Sorting by creation makes the same
    // scene slide the same way.
    std::sort(obstacles.begin(), obstacles.end(),
              [this](uint32_t a, uint32_t b) { return colliders[a].serial < colliders[b].serial; });
}

bool PhysicsWorld::PushOut(Shape shape, SlideResult& slide) const {
    const Vec3 start = shape.center;
    bool pushed = false;
    for (const uint32_t slot : obstacles) {
        // Starts from the total so far, as an earlier obstacle may just have pushed the shape. All
        // shapes share `slide` and so move as one.
        shape.center = start + slide.moved;
        const Gap gap = GapBetween(colliders[slot].shape, shape);
        // The normal points from the obstacle to the shape, so an upward one means that the shape
        // is on top.
        slide.grounded |= gap.distance < kGroundDistance && gap.normal.y >= kGroundNormal;
        if (gap.distance >= -kAllowedDepth) continue;
        slide.moved += WayOut(gap);
        pushed = true;
    }
    return pushed;
}

void PhysicsWorld::BeginStep() {
    bodies.ForEachRunning([](Body& body) { body.BeginStep(); });
}

void PhysicsWorld::MoveBodies() {
    bodies.ForEachRunning([](Body& body) { body.Advance(); });
}

void PhysicsWorld::FinishStep() {
    // Bodies and what hangs from them have moved since the last look, and triggers are to be
    // judged by where they are now.
    colliders.Refresh();
    triggerPairs.Step();
}

void PhysicsWorld::Interpolate() {
    bodies.ForEachRunning([fraction = Time().StepFraction()](Body& body) { body.Interpolate(fraction); });
}

}  // namespace spud
