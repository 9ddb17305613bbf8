/*
 * Holds the one mesh of the scene and moves the agents on it in short, equal steps. Each change of
 * the mesh raises `meshSerial`, by which agents notice that their numbers are out of date.
 * `Update` first lets the agents find their place and then steps those on the mesh.
 */
#include "platform/navigation/navigation.h"

#include <cmath>

#include "platform/core/game_clock.h"

namespace spud {
namespace {

constexpr float kLongestStep = 0.0175f;  // seconds: one step a frame at 60 frames a second, two at 30

}  // namespace

std::vector<Vec3> NavWorld::FindPath(Vec3 from, Vec3 to) {
    std::vector<Vec3> corners;
    if (!surface) return corners;
    for (const Vec2 corner : backend->FindPath(OnGround(from), OnGround(to))) {
        corners.emplace_back(corner.x, height, corner.y);
    }
    return corners;
}

std::optional<Vec3> NavWorld::NearestPoint(Vec3 point, float reach) {
    const std::optional<Vec2> nearest = Nearest(OnGround(point), reach);
    if (!nearest) return {};
    return Vec3{nearest->x, height, nearest->y};
}

std::optional<Vec2> NavWorld::Nearest(Vec2 point, float reach) {
    if (!surface) return {};
    return backend->Nearest(point, reach);
}

void NavWorld::SetMesh(const Component& newSurface, const FloorPlan& plan) {
    ++meshSerial;
    height = newSurface.Owner().Position().y;
    // The backend has given up its old mesh even if this fails. A null `surface` then keeps the
    // queries from reaching it.
    surface = backend->Build(plan) ? &newSurface : nullptr;
    if (!surface) LogError(newSurface.Describe() + " found no ground to walk on");
}

void NavWorld::DropMesh(const Component& oldSurface) {
    // A newer surface may have set its mesh before the old one is destroyed, and that mesh has to
    // stay.
    if (surface != &oldSurface) return;
    surface = nullptr;
    ++meshSerial;
}

void NavWorld::Update() {
    present.clear();
    bool anyUnderWay = false;
    agents.ForEachRunning([&](NavAgent& agent) {
        // This may place an agent anew and plan or halt it, so it comes before `underWay` is read.
        if (agent.IsOnMesh()) present.push_back(&agent);
        anyUnderWay |= agent.underWay;
    });
    if (!anyUnderWay) return;
    // A frame of 0.05 seconds becomes three steps of 0.0167. A delta of 0 gives no steps, so
    // nothing is divided by 0.
    const float steps = std::ceil(Time().Delta() / kLongestStep);
    for (int i = 0; i < static_cast<int>(steps); ++i) Step(Time().Delta() / steps);
}

void NavWorld::Step(float seconds) {
    crowd.clear();
    // Taken before anyone moves, so all agents in a step react to the same positions, whatever
    // their order.
    for (const NavAgent* agent : present) crowd.push_back(agent->AsPedestrian());
    for (NavAgent* agent : present) agent->Walk(seconds, crowd);
}

}  // namespace spud
