#include <algorithm>
#include <array>

#include "platform/navigation/nav_backend.h"
#include "platform/navigation/polygon_mesh.h"

namespace spud {
namespace {

constexpr int kCornersAhead = 4;
constexpr int kStepsBetweenShortcuts = 12;
constexpr int kMostCrossed = 32;     // polygons, in one step or shortcut
constexpr float kSamePoint = 0.01f;  // metres
constexpr float kNearlyAll = 0.99f;  // of the way to a corner, which itself lies on a wall
constexpr float kAnywhere = 1000;    // metres

/// The polygons between an agent and its target. The first is the one that it stands on.
struct Corridor {
    Vec2 position{0};
    Vec2 target{0};
    std::vector<PolygonId> route;
    unsigned steps = 0;

    MeshPlace Place() const { return {route.front(), position}; }

    /// Leads the route along `way`, which starts at the agent, to the farthest polygon that the two share.
    void Join(std::span<const PolygonId> way) {
        const auto shared = std::find_first_of(route.rbegin(), route.rend(), way.begin(), way.end());
        if (shared == route.rend()) return;
        const auto wayEnd = std::find(way.begin(), way.end(), *shared);
        route.erase(route.begin(), shared.base() - 1);
        route.insert(route.begin(), way.begin(), wayEnd);
    }
};

/// Each agent follows a corridor of its own. Detour's crowd is not used: it knows no priorities, and lets a
/// walker shove a whole queue out of its places.
class CorridorBackend : public NavBackend {
public:
    bool Build(const FloorPlan& plan) override {
        agents.clear();
        vacant.clear();
        return plan.area.Size().x > 0 && plan.area.Size().y > 0 && mesh->Build(plan);
    }

    std::optional<Vec2> Nearest(Vec2 point, float reach) override {
        const MeshPlace place = Locate(point, reach);
        if (!place.polygon || glm::distance(place.point, point) > reach) return {};
        return place.point;
    }

    std::vector<Vec2> FindPath(Vec2 from, Vec2 to) override {
        const MeshPlace start = Locate(from, kAnywhere);
        if (!start.polygon) return {};
        std::vector<PolygonId> route;
        const Vec2 end = Search(start, to, route);
        std::vector<Vec2> corners(MeshRecipe::kMostCorners);
        corners.resize(mesh->FindCorners(start.point, end, route, corners));
        return corners;
    }

    int AddAgent(Vec2 point) override {
        if (vacant.empty()) {
            vacant.push_back(static_cast<int>(agents.size()));
            agents.emplace_back().route.reserve(MeshRecipe::kMostPolygons + kMostCrossed);
        }
        const int agent = vacant.back();
        vacant.pop_back();
        const MeshPlace place = Locate(point, kAnywhere);
        agents[agent].position = agents[agent].target = place.point;
        agents[agent].route.assign(1, place.polygon);
        return agent;
    }

    void RemoveAgent(int agent) override { vacant.push_back(agent); }

    Vec2 SteerAgent(int agent, Vec2 target) override {
        Corridor& corridor = agents[agent];
        corridor.steps = 0;
        return corridor.target = Search(corridor.Place(), target, corridor.route);
    }

    Course CourseOf(int agent) override {
        Corridor& corridor = agents[agent];
        std::array<Vec2, kCornersAhead> found;
        const int count = mesh->FindCorners(corridor.position, corridor.target, corridor.route, found);
        std::span<const Vec2> corners(found.data(), count);
        while (!corners.empty() && glm::distance(corners[0], corridor.position) <= kSamePoint) {
            corners = corners.subspan(1);
        }
        if (corners.empty()) return {corridor.target, 0};

        // The search goes from edge to edge, and so may bend round a corner that is not in the way.
        if (corridor.steps++ % kStepsBetweenShortcuts == 0 && corners.size() > 1) {
            corridor.Join(Crossed(mesh->Sight(corridor.Place(), corners[1], kNearlyAll, crossed)));
        }
        if (glm::distance(corners.back(), corridor.target) > kSamePoint) return {corners[0], kInfinity};
        float remaining = glm::distance(corridor.position, corners[0]);
        for (size_t i = 1; i < corners.size(); ++i) remaining += glm::distance(corners[i - 1], corners[i]);
        return {corners[0], remaining};
    }

    Vec2 StepAgent(int agent, Vec2 to) override {
        Corridor& corridor = agents[agent];
        const auto wayBack = Crossed(mesh->Slide(corridor.Place(), to, corridor.position, crossed));
        std::reverse(wayBack.begin(), wayBack.end());
        corridor.Join(wayBack);
        return corridor.position;
    }

private:
    std::span<PolygonId> Crossed(int count) { return {crossed.data(), static_cast<size_t>(count)}; }

    /// Searches in widening squares, as a wide search measures every polygon.
    MeshPlace Locate(Vec2 point, float reach) const {
        for (float range = 0.25f;; range = std::min(range * 4, reach)) {
            const MeshPlace place = mesh->NearestPlace(point, range);
            if ((place.polygon && glm::distance(place.point, point) <= range) || range >= reach) return place;
        }
    }

    /// Fills `route` with the polygons of the way, and answers with where it ends.
    Vec2 Search(MeshPlace start, Vec2 target, std::vector<PolygonId>& route) const {
        const MeshPlace goal = Locate(target, kAnywhere);
        route.resize(MeshRecipe::kMostPolygons);
        route.resize(mesh->FindRoute(start, goal, route));
        if (route.empty()) {
            route.push_back(start.polygon);
            return start.point;
        }
        return route.back() == goal.polygon ? goal.point : mesh->NearestOn(route.back(), goal.point);
    }

    std::unique_ptr<PolygonMesh> mesh = MakePolygonMesh();
    std::vector<Corridor> agents;
    std::vector<int> vacant;
    std::array<PolygonId, kMostCrossed> crossed{};
};

}  // namespace

std::unique_ptr<NavBackend> MakeNavBackend() { return std::make_unique<CorridorBackend>(); }

}  // namespace spud
