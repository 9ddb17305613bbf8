#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_backend.h"
#include "platform/scene/roster.h"

namespace spud {

inline Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

/// Holds the scene's navigation mesh and walks the agents over it.
class NavWorld : public Ambient<NavWorld> {
public:
    /// The corners of the way, both ends included, at the mesh's height. It ends at the reachable point that
    /// is nearest to `to`. Empty without a mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// The nearest point of the mesh, if there is one within `reach` metres of ground.
    std::optional<Vec3> NearestPoint(Vec3 point, float reach = 100);

    /// There is one mesh at a time, at the height of the object of the surface that set it last.
    void SetMesh(const Component& newSurface, const FloorPlan& plan);
    void DropMesh(const Component& oldSurface);

    void Update();

private:
    friend class NavAgent;

    void Add(NavAgent& agent) { agents.Add(agent); }
    std::optional<Vec2> Nearest(Vec2 point, float reach);
    void Step(float seconds);

    std::unique_ptr<NavBackend> backend = MakeNavBackend();
    const Component* surface = nullptr;  ///< null without a mesh
    uint32_t meshSerial = 1;             ///< grows with each change of the mesh
    float height = 0;
    Roster<NavAgent> agents;
    std::vector<NavAgent*> present;  ///< those on the mesh, during Update
    std::vector<Pedestrian> crowd;
};

inline NavWorld& Navigation() { return NavWorld::Current(); }

}  // namespace spud
