#pragma once

#include <optional>
#include <span>

#include "platform/navigation/avoidance.h"
#include "platform/physics/collider.h"

namespace spud {

/// Walks its object over the navigation mesh, and never changes its height. The colliders at and below it are
/// movers. One that stands is never pushed: the others go round it, or squeeze through where they cannot.
/// Placed beside the mesh it stays there until it is sent somewhere. Disabling it forgets the destination.
class NavAgent : public Component, public Mover {
public:
    float speed = 3.5f;          ///< metres a second
    float acceleration = 12;     ///< metres a second squared, above 0; for braking too
    float angularSpeed = 540;    ///< degrees a second; 0 leaves the rotation alone
    float radius = 0.35f;        ///< metres in the world, whatever the object's scale; kept from other agents
    int avoidancePriority = 50;  ///< of two who walk, the higher number gives way
    bool isStopped = false;      ///< stands still, and keeps the destination

    /// Heads for the reachable point nearest to `point`. Cheap to repeat in every frame. False off the mesh.
    bool SetDestination(Vec3 point);
    /// It has somewhere to go, and has not arrived yet.
    bool HasPath() const { return underWay; }
    /// Exactly zero while it stands.
    Vec3 Velocity() const { return {velocity.x, 0, velocity.y}; }
    /// Running, and on the mesh or within a few steps of it.
    bool IsOnMesh();

protected:
    void Created() override;
    void Disabled() override;
    void Destroyed() override;

private:
    friend class NavWorld;

    void Place(Vec2 point);
    void LeaveMesh();
    void Plan();
    void Halt();
    Pedestrian AsPedestrian() const { return {position, velocity, radius, avoidancePriority}; }
    void Walk(float seconds, std::span<const Pedestrian> crowd);
    void StepOntoMesh(float seconds);
    void FollowPath(float seconds, std::span<const Pedestrian> crowd);
    void WatchProgress(float seconds, float gained, bool crowded);
    void MoveObject(float seconds);

    int number = -1;          ///< with the backend; -1 off the mesh
    uint32_t meshSerial = 0;  ///< of the mesh that it was last placed on
    Vec2 seen{0};             ///< where the object was left; if it is elsewhere, somebody has moved it
    Vec2 position{0};
    Vec2 foothold{0};  ///< its point on the mesh: the position, unless it was put down beside the mesh
    Vec2 velocity{0};
    float pace = 0;                   ///< metres a second, on the way up to `speed` or down to the goal
    std::optional<Vec2> destination;  ///< as asked for
    Vec2 goal{0};                     ///< where the path ends
    bool underWay = false;
    float crowdedTime = 0;  ///< seconds
    float crowdedGain = 0;  ///< metres of the path covered in that time
    float squeezeTime = 0;  ///< seconds for which it still walks through the others
};

}  // namespace spud
