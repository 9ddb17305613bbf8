#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/physics/body.h"
#include "platform/physics/collider_set.h"
#include "platform/physics/trigger_pairs.h"
#include "platform/scene/roster.h"

namespace spud {

enum class Triggers { Hit, Ignore };

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

struct SlideResult {
    Vec3 moved{0};
    bool grounded = false;
};

/// Moves the bodies, raises the trigger events and answers questions about the colliders.
class PhysicsWorld : public Ambient<PhysicsWorld> {
public:
    /// The nearest running collider along the ray, leaving out those that it starts in.
    std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                  Triggers triggers = Triggers::Hit);

    /// How far `shapes`, moving as one, get along the solid colliders that are not at or below `self`.
    SlideResult Slide(std::span<const Shape> shapes, Vec3 motion, const Object& self);
    /// The same for the solid colliders that belong to the mover on `self`.
    SlideResult SlideMover(const Object& self, Vec3 motion);

    void Add(Body& body) { bodies.Add(body); }

    /// Before the components' callbacks, which are to see the bodies' true poses.
    void BeginStep();
    /// After the callbacks: bodies move.
    void MoveBodies();
    /// Then, once what follows them has caught up, triggers report.
    void FinishStep();
    /// After the frame's last step, or in its place: bodies go to where they are to be drawn.
    void Interpolate();

private:
    SlideResult SlideAmongKnown(std::span<const Shape> shapes, Vec3 motion, const Object& self);
    void FindObstacles(const Bounds& reach, const Object& self);
    bool PushOut(Shape shape, SlideResult& slide) const;

    ColliderSet colliders;
    TriggerPairs triggerPairs{colliders};
    Roster<Body> bodies;
    std::vector<uint32_t> obstacles;
    std::vector<Shape> moverShapes;
};

inline PhysicsWorld& Physics() { return PhysicsWorld::Current(); }

}  // namespace spud
