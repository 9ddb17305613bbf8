/*
 * Answers path questions and moves agents over a Detour mesh that consists of one flat tile.
 * `Search` leaves its polygons in the shared `route`, where `FindPath` or `SteerAgent` uses them
 * at once, as the next search overwrites them. `SteerAgent` copies them into the agent's corridor,
 * and from then on `CourseOf` and `StepAgent` work from that corridor without a new search.
 * `Build` has to succeed before the other methods are called, and it invalidates the agent numbers
 * given out earlier.
 */
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/DetourPathCorridor.h>

#include <array>
#include <deque>

#include "platform/navigation/nav_backend.h"
#include "platform/navigation/recast_mesh.h"

namespace spud {
namespace {

constexpr int kMostPolygons = 512;  // in one path
constexpr int kMostCorners = 128;   // in one path
constexpr int kSearchNodes = 4096;
constexpr int kCornersAhead = 4;
constexpr int kStepsBetweenShortcuts = 12;
constexpr float kShortcutRange = 20;  // metres
constexpr float kAnywhere = 1000;     // metres

Vec3 Lifted(Vec2 point) { return {point.x, 0, point.y}; }
Vec2 Flattened(const float* point) { return {point[0], point[2]}; }

/// A scene is built from the same plan every time that it is entered.
const std::vector<unsigned char>& CachedTile(const FloorPlan& plan) {
    static FloorPlan lastPlan;
    static std::vector<unsigned char> lastTile;
    // Only the last plan is remembered. An empty tile is kept as well, so a plan without walkable
    // ground is not baked again either.
    if (plan != lastPlan) {
        lastTile = BakeNavTile(plan);
        lastPlan = plan;
    }
    return lastTile;
}

/// Each agent is one of DetourCrowd's corridors. The crowd class above those is not used: it knows no
/// priorities, and lets a walker shove a whole queue out of its places.
class DetourBackend : public NavBackend {
public:
    bool Build(const FloorPlan& plan) override {
        agents.clear();
        vacant.clear();
        mesh = std::make_unique<dtNavMesh>();
        tile = CachedTile(plan);  // a copy, as Detour writes its links into it
        // Flags of 0 leave the buffer with `tile`. The mesh points into it, so the vector must not
        // be resized or freed while the mesh is in use.
        return !tile.empty() && dtStatusSucceed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0)) &&
               dtStatusSucceed(query.init(mesh.get(), kSearchNodes));
    }

    std::optional<Vec2> Nearest(Vec2 point, float reach) override {
        const Place place = Locate(point, reach);
        const Vec2 nearest = Flattened(&place.point.x);
        // `Locate` looks in a square, whose corners lie beyond the reach. With a reach of 3, a hit
        // 2.5 to the side and 2.5 ahead is 3.54 metres away and is refused here.
        if (!place.polygon || glm::distance(nearest, point) > reach) return {};
        return nearest;
    }

    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) override {
        const Place start = Locate(from, kAnywhere);
        if (!start.polygon) return {};
        const Vec3 end = Search(start, to);
        std::array<float, kMostCorners * 3> points{};
        int count = 0;
        // Pulls a string through the polygons of `route`, which gives three floats for each
        // corner. A way with more than `kMostCorners` corners is cut off there.
        query.findStraightPath(&start.point.x, &end.x, route.data(), routeLength, points.data(), nullptr, nullptr,
                               &count, kMostCorners);
        std::vector<Vec2> corners;
        for (int i = 0; i < count; ++i) corners.push_back(Flattened(points.data() + i * 3));
        return corners;
    }

    int AddAgent(Vec2 point) override {
        // Numbers are used again. With agents 0 to 2 and 1 removed, the next one gets 1 and the
        // one after that a new slot, 3. A slot's corridor is initialised once and keeps its buffer
        // from then on.
        if (vacant.empty()) {
            vacant.push_back(static_cast<int>(agents.size()));
            agents.emplace_back().corridor.init(kMostPolygons);
        }
        const int agent = vacant.back();
        vacant.pop_back();
        const Place place = Locate(point, kAnywhere);
        agents[agent].corridor.reset(place.polygon, &place.point.x);
        return agent;
    }

    // The slot stays in `agents` until it is handed out again. Removing a number twice would give
    // it to two agents.
    void RemoveAgent(int agent) override { vacant.push_back(agent); }

    Vec2 SteerAgent(int agent, Vec2 target) override {
        dtPathCorridor& corridor = agents[agent].corridor;
        // Starts from the corridor's own polygon and position instead of locating the agent again,
        // so the new path begins exactly where the agent stands.
        const Vec3 end = Search({corridor.getFirstPoly(), Lifted(Flattened(corridor.getPos()))}, target);
        corridor.setCorridor(&end.x, route.data(), routeLength);
        agents[agent].steps = 0;
        return Flattened(&end.x);
    }

    Course CourseOf(int agent) override {
        dtPathCorridor& corridor = agents[agent].corridor;
        float corners[kCornersAhead * 3];
        unsigned char flags[kCornersAhead];
        dtPolyRef polygons[kCornersAhead];
        const int count = corridor.findCorners(corners, flags, polygons, kCornersAhead, &query, &filter);
        // Detour leaves out corners that the agent practically stands on, so none are left once it
        // is at the target.
        if (count == 0) return {Flattened(corridor.getTarget()), 0};

        // The search goes from edge to edge, and so may bend round a corner that is not in the way.
        if (agents[agent].steps++ % kStepsBetweenShortcuts == 0 && count > 1) {
            corridor.optimizePathVisibility(corners + 3, kShortcutRange, &query, &filter);
        }
        // Without the end flag the path goes on past the corners fetched, so its length is
        // unknown. Infinity keeps the agent from braking or arriving.
        if (!(flags[count - 1] & DT_STRAIGHTPATH_END)) return {Flattened(corners), kInfinity};
        // Adds up the legs: from (0, 0) by way of (3, 0) to (3, 4) it is 3 + 4 = 7 metres.
        float remaining = glm::distance(Flattened(corridor.getPos()), Flattened(corners));
        for (int i = 1; i < count; ++i) {
            remaining += glm::distance(Flattened(corners + (i - 1) * 3), Flattened(corners + i * 3));
        }
        return {Flattened(corners), remaining};
    }

    Vec2 StepAgent(int agent, Vec2 to) override {
        const Vec3 point = Lifted(to);
        // Slides along walls and fits the polygons crossed into the front of the corridor, so the
        // path stays attached to the agent. The result may fall short of `to`.
        agents[agent].corridor.movePosition(&point.x, &query, &filter);
        return Flattened(agents[agent].corridor.getPos());
    }

private:
    struct Place {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };
    struct Agent {
        dtPathCorridor corridor;
        unsigned steps = 0;
    };

    /// Searches in widening squares, as a wide search measures every polygon.
    Place Locate(Vec2 point, float reach) const {
        const Vec3 center = Lifted(point);
        // A reach of 3 is searched as 0.25, 1 and 3 metres; the last range is the reach itself,
        // unless that is below 0.25.
        for (float range = 0.25f;; range = std::min(range * 4, reach)) {
            const Vec3 extent{range, 1, range};
            Place place;
            query.findNearestPoly(&center.x, &extent.x, &filter, &place.polygon, &place.point.x);
            // A hit in a corner of the square may be farther away than a point just outside one of
            // its sides, so it counts only within the circle. The last range returns what it has,
            // and `Nearest` checks the distance itself.
            const bool found = place.polygon && glm::distance(Flattened(&place.point.x), point) <= range;
            if (found || range >= reach) return place;
        }
    }

    /// Fills `route` with the polygons of the way, and answers with where it ends.
    Vec3 Search(const Place& start, Vec2 target) {
        const Place goal = Locate(target, kAnywhere);
        routeLength = 0;
        // At most 511 polygons, which stays below the 512 that each corridor is initialised with.
        query.findPath(start.polygon, goal.polygon, &start.point.x, &goal.point.x, &filter, route.data(),
                       &routeLength, kMostPolygons - 1);
        // When no way is found, the route is the start polygon alone and ends at the start.
        // `setCorridor` needs at least one polygon.
        if (routeLength == 0) {
            route[routeLength++] = start.polygon;
            return start.point;
        }
        Vec3 end = goal.point;
        const dtPolyRef last = route[routeLength - 1];
        // The route ends elsewhere if the goal cannot be reached or the search ran out of room.
        // The end is then the point of the last polygon that is nearest to the goal.
        if (last != goal.polygon) query.closestPointOnPoly(last, &goal.point.x, &end.x, nullptr);
        return end;
    }

    // Declared before `mesh`, so that it is destroyed after the mesh that points into it.
    std::vector<unsigned char> tile;
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::deque<Agent> agents;  ///< a corridor cannot be moved
    std::vector<int> vacant;
    std::array<dtPolyRef, kMostPolygons> route{};
    int routeLength = 0;
};

}  // namespace

std::unique_ptr<NavBackend> MakeNavBackend() { return std::make_unique<DetourBackend>(); }

}  // namespace spud
