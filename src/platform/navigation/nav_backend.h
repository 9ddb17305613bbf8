#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace spud {

/// One storey seen from above, as triangles of three (x, z) points each.
struct FloorPlan {
    std::vector<Vec2> ground;
    std::vector<Vec2> obstacles;
    Rect area;            ///< nothing outside it is walkable
    float clearance = 0;  ///< metres kept from every obstacle and edge
    float cellSize = 0;   ///< metres

    bool operator==(const FloorPlan&) const = default;
};

/// What lies ahead of an agent.
struct Course {
    Vec2 corner{0};       ///< walk straight to this
    float remaining = 0;  ///< metres to the end of the path; infinite while that is several corners away
};

/// All that the game needs of a navigation library. Points are (x, z).
class NavBackend {
public:
    virtual ~NavBackend() = default;

    /// Replaces the mesh and removes every agent. False when nothing is walkable.
    virtual bool Build(const FloorPlan& plan) = 0;

    virtual std::optional<Vec2> Nearest(Vec2 point, float reach) = 0;
    /// The corners from the mesh point nearest `from` to the reachable one nearest `to`, both included.
    virtual std::vector<Vec2> FindPath(Vec2 from, Vec2 to) = 0;

    /// Adds an agent at the mesh point nearest `point`, and answers with its number.
    virtual int AddAgent(Vec2 point) = 0;
    virtual void RemoveAgent(int agent) = 0;
    /// Plans the agent's way to the reachable point nearest `target`, and answers with that point.
    virtual Vec2 SteerAgent(int agent, Vec2 target) = 0;
    virtual Course CourseOf(int agent) = 0;
    /// Moves the agent towards a point close by, as far as the mesh allows, and answers with where it is.
    virtual Vec2 StepAgent(int agent, Vec2 to) = 0;
};

/// Defined by whichever backend is linked.
std::unique_ptr<NavBackend> MakeNavBackend();

}  // namespace spud
