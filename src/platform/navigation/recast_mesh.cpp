#include "platform/navigation/recast_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace spud {
namespace {

// Recast thinks in storeys, so an obstacle is given to it as a ceiling too low to walk under. Given the real
// boxes, it would make islands of table tops and of the hollow insides of large machines.
constexpr float kCellHeight = 0.01f;  // metres
constexpr int kCeiling = 4;           // cells above the ground
constexpr int kHeadroom = 8;          // cells
constexpr int kClimb = 1;             // cells
constexpr int kSmallestIsland = 16;   // cells of area
constexpr int kSmallestRegion = 400;  // cells of area; a smaller one is merged into a neighbour
constexpr float kEdgeError = 1.1f;    // cells; below 1 a slanted wall comes out as a staircase
constexpr float kLongestEdge = 6;     // metres; long, thin polygons mislead the path search

bool Rasterize(rcContext& context, const std::vector<Vec2>& triangles, float height, unsigned char area,
               rcHeightfield& field) {
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec3 v[3];
        for (size_t k = 0; k < 3; ++k) v[k] = {triangles[i + k].x, height, triangles[i + k].y};
        if (!rcRasterizeTriangle(&context, &v[0].x, &v[1].x, &v[2].x, area, field)) return false;
    }
    return true;
}

bool FindWalkableCells(rcContext& context, const FloorPlan& plan, rcCompactHeightfield& cells) {
    const Vec3 low{plan.area.min.x, -kCellHeight, plan.area.min.y};
    const Vec3 high{plan.area.max.x, kCellHeight * kHeadroom, plan.area.max.y};
    const glm::ivec2 size(glm::ceil(plan.area.Size() / plan.cellSize));
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, size.x, size.y, &low.x, &high.x, plan.cellSize, kCellHeight) ||
        !Rasterize(context, plan.ground, 0, RC_WALKABLE_AREA, field) ||
        !Rasterize(context, plan.obstacles, kCellHeight * kCeiling, RC_NULL_AREA, field)) {
        return false;
    }
    rcFilterWalkableLowHeightSpans(&context, kHeadroom, field);
    const auto clearance = static_cast<int>(std::lround(plan.clearance / plan.cellSize));
    return rcBuildCompactHeightfield(&context, kHeadroom, kClimb, field, cells) && cells.spanCount > 0 &&
           rcErodeWalkableArea(&context, clearance, cells);
}

bool BuildPolygons(const FloorPlan& plan, rcPolyMesh& mesh) {
    rcContext context(false);
    rcCompactHeightfield cells;
    rcContourSet contours;
    return FindWalkableCells(context, plan, cells) && rcBuildDistanceField(&context, cells) &&
           rcBuildRegions(&context, cells, 0, kSmallestIsland, kSmallestRegion) &&
           rcBuildContours(&context, cells, kEdgeError, static_cast<int>(kLongestEdge / plan.cellSize),
                           contours, RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
           rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, mesh) && mesh.npolys > 0;
}

}  // namespace

std::vector<unsigned char> BakeNavTile(const FloorPlan& plan) {
    rcPolyMesh mesh;
    if (!(plan.area.Size().x > 0 && plan.area.Size().y > 0) || !BuildPolygons(plan, mesh)) return {};
    std::fill_n(mesh.flags, mesh.npolys, 1);  // Detour's searches skip a polygon without flags

    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyFlags = mesh.flags;
    params.polyAreas = mesh.areas;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.walkableClimb = kCellHeight * kHeadroom;
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace spud
