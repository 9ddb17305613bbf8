/*
 * Walks one object along the path that the backend plans for it. `IsOnMesh` has to run before
 * `Walk`: it places the agent again when the mesh has changed or somebody else has moved the
 * object. `SetDestination` plans through `Plan`, which sets `underWay`; `Walk` then first leads
 * the agent onto the mesh if it stands beside it, and otherwise follows the path among the crowd.
 * Both ways end in `MoveObject`, which notes where the object was left.
 */
#include "platform/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/navigation.h"
#include "platform/physics/collider_set.h"

namespace spud {
namespace {

constexpr float kMeshReach = 3;          // metres beside the mesh from which an agent still finds it
constexpr float kArrival = 0.04f;        // metres
constexpr float kSamePoint = 1e-3f;      // metres
constexpr float kSwerveTime = 0.06f;     // seconds over which the velocity follows a change of direction
constexpr float kPatience = 0.5f;        // seconds in a crowd after which progress is judged
constexpr float kLeastProgress = 0.25f;  // the share of its speed below which an agent counts as stuck
constexpr float kSqueezeRadii = 5;       // how far a stuck agent then walks through the others
constexpr float kPushShare = 0.5f;       // of its speed, at which an agent backs out of an overlap

Vec2 Limited(Vec2 v, float most) {
    const float length = glm::length(v);
    // A zero vector is returned as it is, so there is no division by zero for any `most` from 0
    // up.
    return length > most ? v * (most / length) : v;
}

}  // namespace

void NavAgent::Created() {
    Navigation().Add(*this);
    ColliderSet::Current().MoverChanged(Owner());
}

void NavAgent::Disabled() {
    Halt();
    LeaveMesh();
    destination.reset();
}

void NavAgent::Destroyed() { ColliderSet::Current().MoverChanged(Owner()); }

bool NavAgent::IsOnMesh() {
    if (!IsRunning()) return false;
    const Vec2 now = OnGround(Owner().Position());
    if (meshSerial != Navigation().meshSerial || glm::distance(now, seen) > kSamePoint) Place(now);
    return number >= 0;
}

bool NavAgent::SetDestination(Vec3 point) {
    // The sum is not finite if either coordinate is infinite or not a number, so one test covers
    // both.
    if (!IsOnMesh() || !std::isfinite(point.x + point.z)) return false;
    // Compares with the last destination accepted, not the last one asked for. A target that
    // creeps 0.4 mm a frame is therefore planned for again in every third frame.
    if (destination && glm::distance(*destination, OnGround(point)) < kSamePoint) return true;
    destination = OnGround(point);
    Plan();
    return true;
}

void NavAgent::Place(Vec2 point) {
    LeaveMesh();
    // Noted even if no mesh is found nearby, so the search is not repeated until the object moves
    // or the mesh changes.
    meshSerial = Navigation().meshSerial;
    seen = position = point;
    const std::optional<Vec2> nearest = Navigation().Nearest(point, kMeshReach);
    if (nearest) {
        foothold = *nearest;
        number = Navigation().backend->AddAgent(foothold);
    }
    // `underWay` implies a destination, which `Plan` relies on. An agent at rest forgets its own,
    // or else `SetDestination` would take the same point for settled.
    if (nearest && underWay) return Plan();
    Halt();
    destination.reset();
}

void NavAgent::LeaveMesh() {
    // A new mesh starts without agents, so a number from an older one may by now belong to
    // somebody else.
    if (number >= 0 && meshSerial == Navigation().meshSerial) Navigation().backend->RemoveAgent(number);
    number = -1;
    // The world's serial starts at 1, so 0 makes the next `IsOnMesh` place the agent anew.
    meshSerial = 0;
}

void NavAgent::Plan() {
    goal = Navigation().backend->SteerAgent(number, *destination);
    // The nearer of the two counts. An agent that stands beside the mesh and is sent to that very
    // spot stays there, though its goal on the mesh may be a metre away.
    underWay = std::min(glm::distance(position, goal), glm::distance(position, *destination)) > kArrival;
    if (!underWay) Halt();
}

void NavAgent::Halt() {
    underWay = false;
    velocity = Vec2{0};
    pace = crowdedTime = crowdedGain = squeezeTime = 0;
}

void NavAgent::Walk(float seconds, std::span<const Pedestrian> crowd) {
    if (!underWay) return;
    // The path is kept, but the pace has to build up from 0 again. `WatchProgress` divides by
    // `speed`, which is above 0 past this point.
    if (isStopped || speed <= 0) {
        velocity = Vec2{0};
        pace = 0;
        return;
    }
    glm::distance(position, foothold) > kSamePoint ? StepOntoMesh(seconds) : FollowPath(seconds, crowd);
    MoveObject(seconds);
}

void NavAgent::StepOntoMesh(float seconds) {
    pace = MoveTowards(pace, speed, acceleration * seconds);
    // `Walk` comes here only if the two points are more than `kSamePoint` apart, so there is a
    // length to normalize by.
    velocity = glm::normalize(foothold - position) * pace;
    position += Limited(foothold - position, pace * seconds);
}

void NavAgent::FollowPath(float seconds, std::span<const Pedestrian> crowd) {
    NavBackend& backend = *Navigation().backend;
    const Course course = backend.CourseOf(number);
    // Arrives when this step would cover the rest: at 3.5 metres a second and 1/60 second, that is
    // within 0.058 metres.
    if (course.remaining <= std::max(kArrival, pace * seconds)) {
        foothold = position = backend.StepAgent(number, goal);
        return Halt();
    }
    // The highest speed from which the agent can still stop in time: with 12 metres a second
    // squared and 0.5 metres left, about 3.46. An infinite distance sets no limit.
    const float brakingSpeed = std::sqrt(2 * acceleration * course.remaining);
    pace = std::min(MoveTowards(pace, speed, acceleration * seconds), brakingSpeed);
    const Vec2 toCorner = course.corner - position;
    const Vec2 heading = toCorner / std::max(glm::length(toCorner), kSamePoint);
    const Dodge dodge =
        squeezeTime > 0 ? Dodge{heading * pace} : Avoid(AsPedestrian(), heading * pace, goal, crowd);
    // The share of the old velocity that is kept, about 0.76 for 1/60 second. Two half steps keep
    // the same share as a whole one.
    velocity = glm::mix(dodge.velocity, velocity, std::exp(-seconds / kSwerveTime));

    // The push goes into the position only, so it does not turn the object or carry over into the
    // next step's velocity.
    const Vec2 push = Limited(dodge.push, pace * kPushShare * seconds);
    foothold = backend.StepAgent(number, position + velocity * seconds + push);
    // Measured from what the mesh allowed, before `position` is overwritten, so walking against a
    // wall gains nothing.
    WatchProgress(seconds, glm::dot(foothold - position, heading), dodge.crowded);
    position = foothold;
}

void NavAgent::WatchProgress(float seconds, float gained, bool crowded) {
    squeezeTime -= seconds;
    // A crowded step opens the period, which then runs on through free steps until it is judged.
    if (!crowded && crowdedTime == 0) return;
    crowdedTime += seconds;
    crowdedGain += gained;
    if (crowdedTime < kPatience) return;
    // At a pace of 3.5, less than 0.44 metres gained in half a second counts as stuck. With a
    // radius of 0.35 and a speed of 3.5, the agent then squeezes through for 0.5 seconds.
    if (crowdedGain < kLeastProgress * pace * crowdedTime) squeezeTime = kSqueezeRadii * radius / speed;
    crowdedTime = crowdedGain = 0;
}

void NavAgent::MoveObject(float seconds) {
    Object& object = Owner();
    object.SetPosition({position.x, object.Position().y, position.y});
    // Read back rather than copied from `position`, as rounding under a parent could otherwise
    // look like a move by somebody else.
    seen = OnGround(object.Position());
    if (angularSpeed <= 0 || velocity == Vec2{0}) return;
    object.SetRotation(RotateTowards(object.Rotation(), LookRotation(Velocity()), angularSpeed * seconds));
}

}  // namespace spud
