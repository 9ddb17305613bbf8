/*
 * Implements PolygonMesh by forwarding to functions of the page, which holds the mesh itself.
 * Build sends the outlines as float arrays and the settings as JSON; the queries then pass points
 * as pairs of floats and polygons as ids. Result buffers belong to the caller, and their size goes
 * along as the room available.
 */
#include <fmt/format.h>

#include <cmath>

#include "platform/host/browser/imports.h"
#include "platform/navigation/polygon_mesh.h"

namespace spud {
namespace {

// Relies on Vec2 being two adjacent floats with no padding, so the counts passed beside these
// pointers are points, not floats.
const float* Floats(std::span<const Vec2> points) { return reinterpret_cast<const float*>(points.data()); }
int SizeOf(const auto& list) { return static_cast<int>(list.size()); }

std::string RecipeJson(const FloorPlan& plan) {
    using Recipe = MeshRecipe;
    // Rounded up so that the grid covers the whole area: a width of 10.1 with cells of 0.5 takes
    // 21 cells. Clearance is sent in cells too, rounded to the nearest, while the longest edge is
    // cut down to whole cells.
    const glm::ivec2 cells(glm::ceil(plan.area.Size() / plan.cellSize));
    return fmt::format(
        R"({{"low":[{},{}],"high":[{},{}],"cells":[{},{}],"cellSize":{},"cellHeight":{},"clearance":{},)"
        R"("ceiling":{},"headroom":{},"climb":{},"smallestIsland":{},"smallestRegion":{},"edgeError":{},)"
        R"("longestEdge":{},"searchNodes":{},"mostPolygons":{},"mostCorners":{}}})",
        plan.area.min.x, plan.area.min.y, plan.area.max.x, plan.area.max.y, cells.x, cells.y, plan.cellSize,
        Recipe::kCellHeight, std::lround(plan.clearance / plan.cellSize), Recipe::kCeiling, Recipe::kHeadroom,
        Recipe::kClimb, Recipe::kSmallestIsland, Recipe::kSmallestRegion, Recipe::kEdgeError,
        static_cast<int>(Recipe::kLongestEdge / plan.cellSize), Recipe::kSearchNodes, Recipe::kMostPolygons,
        Recipe::kMostCorners);
}

/// The one mesh of page/polygon_mesh.js.
class PageMesh : public PolygonMesh {
public:
    bool Build(const FloorPlan& plan) override {
        // A scene is built from the same plan every time that it is entered.
        if (plan != builtPlan) {
            // The JSON is a temporary that lives only until this call returns, so the page cannot
            // keep the pointer.
            walkable = PageBuildMesh(Floats(plan.ground), SizeOf(plan.ground), Floats(plan.obstacles),
                                     SizeOf(plan.obstacles), RecipeJson(plan).c_str());
            // Recorded even when the build reports false, so the same plan is not tried again and
            // the stored answer is returned.
            builtPlan = plan;
        }
        return walkable;
    }

    MeshPlace NearestPlace(Vec2 point, float range) override {
        MeshPlace place;
        place.polygon = PageNearestPlace(&point.x, range, &place.point.x);
        return place;
    }

    Vec2 NearestOn(PolygonId polygon, Vec2 point) override {
        // The same point is input and output, so it must be read before it is written.
        PageNearestOn(polygon, &point.x, &point.x);
        return point;
    }

    int FindRoute(MeshPlace from, MeshPlace to, std::span<PolygonId> route) override {
        return PageFindRoute(from.polygon, &from.point.x, to.polygon, &to.point.x, route.data(), SizeOf(route));
    }

    int FindCorners(Vec2 from, Vec2 to, std::span<const PolygonId> route, std::span<Vec2> corners) override {
        // Taking the address of the first corner requires that corners is not empty.
        return PageFindCorners(&from.x, &to.x, route.data(), SizeOf(route), &corners[0].x, SizeOf(corners));
    }

    int Slide(MeshPlace from, Vec2 to, Vec2& point, std::span<PolygonId> crossed) override {
        return PageSlide(from.polygon, &from.point.x, &to.x, &point.x, crossed.data(), SizeOf(crossed));
    }

    int Sight(MeshPlace from, Vec2 to, float clear, std::span<PolygonId> crossed) override {
        return PageSight(from.polygon, &from.point.x, &to.x, clear, crossed.data(), SizeOf(crossed));
    }

private:
    FloorPlan builtPlan;
    bool walkable = false;
};

}  // namespace

std::unique_ptr<PolygonMesh> MakePolygonMesh() { return std::make_unique<PageMesh>(); }

}  // namespace spud
