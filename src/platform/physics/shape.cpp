#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>

#include "platform/physics/bullet_math.h"

namespace spud {
namespace {

constexpr float kAlignmentTolerance = 1e-3f;  // metres that a core may stick out by being turned
constexpr float kRayTolerance = 1e-3f;        // metres
constexpr int kMostRayAdvances = 24;

/// Half the size of the axis-aligned box round a turned one.
Vec3 TurnedExtent(Quat rotation, Vec3 half) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
}

Vec3 SideOf(Vec3 v) { return {v.x < 0 ? -1 : 1, v.y < 0 ? -1 : 1, v.z < 0 ? -1 : 1}; }

/// From a box about the origin to a point.
Gap GapFromBox(Vec3 half, Vec3 point) {
    const Vec3 beyond = glm::abs(point) - half;
    const Vec3 outside = glm::max(beyond, 0.0f);
    const Vec3 side = SideOf(point);
    if (const float distance = glm::length(outside); distance > 0) return {distance, side * outside / distance};

    int nearest = beyond.x >= beyond.z ? 0 : 2;
    if (beyond.y > beyond[nearest]) nearest = 1;
    Vec3 normal{0};
    normal[nearest] = side[nearest];
    return {beyond[nearest], normal};
}

/// The closed form, for when b's core lies along a's axes: any sphere, and upright capsules among upright
/// things. That is nearly every pair in play, and takes 30 ns for a sphere and a box where GJK takes 420.
std::optional<Gap> AlignedGap(const Shape& a, const Shape& b) {
    const Quat intoA = glm::conjugate(a.rotation);
    Vec3 extent{0};
    if (b.halfCore != Vec3{0}) {
        extent = TurnedExtent(intoA * b.rotation, b.halfCore);
        if (glm::dot(extent - b.halfCore, Vec3{1}) > kAlignmentTolerance) return {};
    }
    const Gap cores = GapFromBox(a.halfCore + extent, intoA * (b.center - a.center));
    return Gap{cores.distance - a.radius - b.radius, a.rotation * cores.normal};
}

/// A Shape as Bullet sees it: the padding is the margin.
struct PaddedBox : btConvexInternalShape {
    explicit PaddedBox(const Shape& shape) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_implicitShapeDimensions = ToBullet(shape.halfCore);
        m_collisionMargin = shape.radius;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& way) const override {
        return m_implicitShapeDimensions * ToBullet(SideOf(FromBullet(way)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* ways, btVector3* corners,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) corners[i] = localGetSupportingVertexWithoutMargin(ways[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "PaddedBox"; }
};

Gap GeneralGap(const Shape& a, const Shape& b) {
    const PaddedBox first(a);
    const PaddedBox second(b);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(ToBullet(b.rotation), ToBullet(b.center - a.center));
    input.m_transformB = btTransform(ToBullet(a.rotation));
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btPointCollector closest;
    btGjkPairDetector(&second, &first, &simplex, &depth).getClosestPoints(input, closest, nullptr);
    // It gives up only on cores that just touch, or that cross without having any volume.
    if (!closest.m_hasResult) return {-a.radius - b.radius, kUp};
    return {closest.m_distance, FromBullet(closest.m_normalOnBInWorld)};
}

}  // namespace

Bounds Shape::GetBounds() const {
    const Vec3 extent = (halfCore == Vec3{0} ? halfCore : TurnedExtent(rotation, halfCore)) + radius;
    return {center - extent, center + extent};
}

Gap GapBetween(const Shape& a, const Shape& b) {
    if (a.IsEmpty() || b.IsEmpty()) return {kInfinity};
    if (a.halfCore != Vec3{0}) {
        if (const std::optional<Gap> gap = AlignedGap(a, b)) return *gap;
    }
    if (const std::optional<Gap> gap = AlignedGap(b, a)) return {gap->distance, -gap->normal};
    return GeneralGap(a, b);
}

std::optional<Gap> CastRay(const Shape& shape, Vec3 origin, Vec3 direction) {
    if (shape.IsEmpty()) return {};
    // A convex shape lies wholly behind the plane through its nearest point, so the ray may skip to that.
    float travelled = 0;
    for (int advance = 0; advance < kMostRayAdvances; ++advance) {
        const Gap gap = *AlignedGap(shape, {.center = origin + direction * travelled});
        if (advance == 0 && gap.distance < 0) return {};
        if (gap.distance < kRayTolerance) return Gap{travelled, gap.normal};
        const float approach = -glm::dot(gap.normal, direction);
        if (approach < 1e-6f) return {};
        travelled += gap.distance / approach;
    }
    return {};
}

}  // namespace spud
