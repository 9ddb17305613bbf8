/*
 * Answers the queries of PolygonMesh with Detour, over a single tile baked from a floor plan.
 * Build comes first: it fetches the tile through a cache of one plan, gives it to the mesh and
 * binds the query object to that mesh. The other methods lift their flat points to height 0, ask
 * Detour, and drop the height again. Polygons and corners go into spans that the caller owns, and
 * the returned count tells how many entries were filled.
 */
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>

#include "platform/navigation/detour/recast_mesh.h"
#include "platform/navigation/polygon_mesh.h"

namespace spud {
namespace {

/// A point of the floor as Detour takes and gives it.
struct Lifted {
    float xyz[3] = {};

    Lifted() = default;
    explicit Lifted(Vec2 point) : xyz{point.x, 0, point.y} {}
    Vec2 Flat() const { return {xyz[0], xyz[2]}; }
};

int SizeOf(std::span<const PolygonId> polygons) { return static_cast<int>(polygons.size()); }

/// A scene is built from the same plan every time that it is entered.
const std::vector<unsigned char>& CachedTile(const FloorPlan& plan) {
    // A failed bake is remembered too, as an empty tile, so the same plan is not tried twice in a
    // row.
    static FloorPlan lastPlan;
    static std::vector<unsigned char> lastTile;
    if (plan != lastPlan) {
        lastTile = BakeNavTile(plan);
        lastPlan = plan;
    }
    return lastTile;
}

class DetourMesh : public PolygonMesh {
public:
    bool Build(const FloorPlan& plan) override {
        mesh = std::make_unique<dtNavMesh>();
        tile = CachedTile(plan);  // a copy, as Detour writes its links into it
        // The flags of 0 leave the memory with this object: Detour neither copies nor frees it, so
        // `tile` must not be resized while `mesh` is in use.
        return !tile.empty() && dtStatusSucceed(mesh->init(tile.data(), static_cast<int>(tile.size()), 0)) &&
               dtStatusSucceed(query.init(mesh.get(), MeshRecipe::kSearchNodes));
    }

    MeshPlace NearestPlace(Vec2 point, float range) override {
        // Half the box's sides: a range of 2 searches a square 4 wide. With no polygon inside, the
        // reference stays 0, which Locate tests for.
        const float extent[] = {range, 1, range};
        PolygonId polygon = 0;
        Lifted nearest;
        query.findNearestPoly(Lifted(point).xyz, extent, &filter, &polygon, nearest.xyz);
        return {polygon, nearest.Flat()};
    }

    Vec2 NearestOn(PolygonId polygon, Vec2 point) override {
        Lifted nearest(point);
        query.closestPointOnPoly(polygon, Lifted(point).xyz, nearest.xyz, nullptr);
        return nearest.Flat();
    }

    int FindRoute(MeshPlace from, MeshPlace to, std::span<PolygonId> route) override {
        int count = 0;
        // When the goal cannot be reached, Detour gives the way to the polygon nearest to it, so
        // callers compare the route's last polygon with the goal's.
        query.findPath(from.polygon, to.polygon, Lifted(from.point).xyz, Lifted(to.point).xyz, &filter,
                       route.data(), &count, SizeOf(route));
        return count;
    }

    int FindCorners(Vec2 from, Vec2 to, std::span<const PolygonId> route, std::span<Vec2> corners) override {
        int count = 0;
        query.findStraightPath(Lifted(from).xyz, Lifted(to).xyz, route.data(), SizeOf(route), points.data(),
                               nullptr, nullptr, &count, static_cast<int>(corners.size()));
        // Detour packs corners as x, y, z: corner 1 is points[3] and points[5]. `corners` may hold
        // at most kMostCorners, the room in `points`.
        for (int i = 0; i < count; ++i) corners[i] = {points[i * 3], points[i * 3 + 2]};
        return count;
    }

    int Slide(MeshPlace from, Vec2 to, Vec2& point, std::span<PolygonId> crossed) override {
        int count = 0;
        Lifted reached(from.point);
        query.moveAlongSurface(from.polygon, Lifted(from.point).xyz, Lifted(to).xyz, &filter, reached.xyz,
                               crossed.data(), &count, SizeOf(crossed));
        point = reached.Flat();
        return count;
    }

    int Sight(MeshPlace from, Vec2 to, float clear, std::span<PolygonId> crossed) override {
        dtRaycastHit hit{.path = crossed.data(), .maxPath = SizeOf(crossed)};
        query.raycast(from.polygon, Lifted(from.point).xyz, Lifted(to).xyz, &filter, 0, &hit);
        // Detour sets t to the fraction of the way at which a wall was hit, or to a huge value if
        // none was. With `clear` at 0.99, a hit at 0.995 still counts as seen, and one at 0.5
        // gives 0.
        return hit.t > clear ? hit.pathCount : 0;
    }

private:
    std::vector<unsigned char> tile;
    std::unique_ptr<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::array<float, MeshRecipe::kMostCorners * 3> points{};
};

}  // namespace

std::unique_ptr<PolygonMesh> MakePolygonMesh() { return std::make_unique<DetourMesh>(); }

}  // namespace spud
