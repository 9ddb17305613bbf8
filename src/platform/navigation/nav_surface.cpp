/*
 * Turns the fixed solid colliders near a surface's height into a floor plan seen from above, and
 * hands it to the navigation world. `Rebuild` gathers the shapes, drops those too low or too high
 * to matter, and sorts the rest into ground and obstacles. It runs on creation and on request, and
 * each run replaces the scene's mesh.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/world.h"

namespace spud {
namespace {

constexpr int kSidesOfRound = 8;

/// Seen from above, the faces that look upward cover a box exactly.
void AddBoxOutline(const Shape& box, std::vector<Vec2>& triangles) {
    const glm::mat3 axes = glm::mat3_cast(box.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // A face that looks sideways has no area from above. An upright box is left with one face,
        // a tilted one with up to three.
        if (std::abs(axes[axis].y) < 1e-3f) continue;
        const auto half = [&](int which) { return OnGround(axes[which % 3]) * box.halfCore[which % 3]; };
        // The sign picks the upper of the two opposite faces.
        const Vec2 middle = OnGround(box.center) + half(axis) * glm::sign(axes[axis].y);
        const Vec2 u = half(axis + 1);
        const Vec2 v = half(axis + 2);
        triangles.insert(triangles.end(), {middle - u - v, middle + u - v, middle + u + v,  //
                                           middle - u - v, middle + u + v, middle - u + v});
    }
}

void AddRoundOutline(const Bounds& bounds, std::vector<Vec2>& triangles) {
    const Vec2 middle = OnGround(bounds.Center());
    // Moves the corners out so that the sides touch the circle instead of cutting into it: for a
    // radius of 1 they lie at 1.08.
    const Vec2 reach = OnGround(bounds.Size()) * 0.5f / std::cos(kPi / kSidesOfRound);
    const auto corner = [&](int i) {
        const float angle = (static_cast<float>(i) + 0.5f) * 2 * kPi / kSidesOfRound;
        return middle + reach * Vec2{std::cos(angle), std::sin(angle)};
    };
    for (int i = 0; i < kSidesOfRound; ++i)
        triangles.insert(triangles.end(), {middle, corner(i), corner(i + 1)});
}

std::vector<Shape> FixedSolids(Inactive switchedOff) {
    std::vector<Shape> shapes;
    for (const Object* root : World::Current().Roots()) {
        for (const Ref<Collider>& collider : root->GetAllInChildren<Collider>(switchedOff)) {
            const bool on = collider->IsEnabled() && collider->Owner().IsActive();
            // With `Skip`, both the collider and its object have to be on; otherwise neither
            // matters.
            if (!on && switchedOff == Inactive::Skip) continue;
            // A walker's own collider would otherwise leave a hole in the mesh where it happens to
            // stand.
            if (collider->isTrigger || collider->Owner().GetInParent<Mover>()) continue;
            if (const Shape shape = collider->WorldShape(); !shape.IsEmpty()) shapes.push_back(shape);
        }
    }
    return shapes;
}

}  // namespace

void NavSurface::Rebuild() {
    const Vec3 origin = Owner().Position();
    FloorPlan plan{.clearance = agentRadius, .cellSize = cellSize};
    Bounds ground;
    for (const Shape& shape : FixedSolids(switchedOff)) {
        const Bounds bounds = shape.GetBounds();
        // With the default sizes and the surface at height 0, tops below -0.3 and undersides above
        // 1.8 are left out. A rug with its top at 0.02 is then ground, and a table at 0.75 an
        // obstacle.
        if (bounds.max.y < origin.y - stepHeight || bounds.min.y > origin.y + agentHeight) continue;
        const bool isGround = bounds.max.y <= origin.y + stepHeight;
        std::vector<Vec2>& triangles = isGround ? plan.ground : plan.obstacles;
        shape.radius > 0 ? AddRoundOutline(bounds, triangles) : AddBoxOutline(shape, triangles);
        if (!isGround) continue;
        ground.Include(bounds.min);
        ground.Include(bounds.max);
    }
    // The overlap of the ground's bounds and the surface's square. If they do not meet, a side
    // comes out negative and no mesh is built.
    plan.area = {glm::max(OnGround(ground.min), OnGround(origin) - size * 0.5f),
                 glm::min(OnGround(ground.max), OnGround(origin) + size * 0.5f)};
    Navigation().SetMesh(*this, plan);
}

void NavSurface::Destroyed() { Navigation().DropMesh(*this); }

}  // namespace spud
