/*
 * Turns the triangles of a floor plan into the bytes of a Detour tile. Ground and obstacles are
 * drawn into a heightfield, cells without headroom or too near an edge are dropped, and the rest
 * become regions, contours and finally convex polygons. BakeNavTile packs those polygons for
 * Detour. Each stage feeds on the one before, so the first failure ends the chain and the result
 * is an empty vector.
 */
#include "platform/navigation/detour/recast_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "platform/navigation/polygon_mesh.h"

namespace spud {
namespace {

using Recipe = MeshRecipe;

bool Rasterize(rcContext& context, const std::vector<Vec2>& triangles, float height, unsigned char area,
               rcHeightfield& field) {
    // Three points make a triangle; one or two left over at the end are ignored.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
        Vec3 v[3];
        for (size_t k = 0; k < 3; ++k) v[k] = {triangles[i + k].x, height, triangles[i + k].y};
        if (!rcRasterizeTriangle(&context, &v[0].x, &v[1].x, &v[2].x, area, field)) return false;
    }
    return true;
}

bool FindWalkableCells(rcContext& context, const FloorPlan& plan, rcCompactHeightfield& cells) {
    const Vec3 low{plan.area.min.x, -Recipe::kCellHeight, plan.area.min.y};
    const Vec3 high{plan.area.max.x, Recipe::kCellHeight * Recipe::kHeadroom, plan.area.max.y};
    // Rounded up so that the grid covers the far edge: 10.1 across in cells of 0.25 takes 41, not
    // 40.
    const glm::ivec2 size(glm::ceil(plan.area.Size() / plan.cellSize));
    rcHeightfield field;
    if (!rcCreateHeightfield(&context, field, size.x, size.y, &low.x, &high.x, plan.cellSize,
                             Recipe::kCellHeight) ||
        !Rasterize(context, plan.ground, 0, RC_WALKABLE_AREA, field) ||
        !Rasterize(context, plan.obstacles, Recipe::kCellHeight * Recipe::kCeiling, RC_NULL_AREA, field)) {
        return false;
    }
    // Ground loses its walkable mark where the gap to the span above is under kHeadroom cells, so
    // the obstacles must be in the field by now.
    rcFilterWalkableLowHeightSpans(&context, Recipe::kHeadroom, field);
    // Recast erodes by whole cells: a clearance of 0.4 with cells of 0.15 is 2.67, and so 3.
    const auto clearance = static_cast<int>(std::lround(plan.clearance / plan.cellSize));
    return rcBuildCompactHeightfield(&context, Recipe::kHeadroom, Recipe::kClimb, field, cells) &&
           cells.spanCount > 0 && rcErodeWalkableArea(&context, clearance, cells);
}

bool BuildPolygons(const FloorPlan& plan, rcPolyMesh& mesh) {
    rcContext context(false);
    rcCompactHeightfield cells;
    rcContourSet contours;
    // The regions grow from the distance field, so it has to be built before them. The longest
    // edge is divided by the cell size because Recast counts it in cells.
    return FindWalkableCells(context, plan, cells) && rcBuildDistanceField(&context, cells) &&
           rcBuildRegions(&context, cells, 0, Recipe::kSmallestIsland, Recipe::kSmallestRegion) &&
           rcBuildContours(&context, cells, Recipe::kEdgeError,
                           static_cast<int>(Recipe::kLongestEdge / plan.cellSize), contours,
                           RC_CONTOUR_TESS_WALL_EDGES | RC_CONTOUR_TESS_AREA_EDGES) &&
           rcBuildPolyMesh(&context, contours, DT_VERTS_PER_POLYGON, mesh) && mesh.npolys > 0;
}

}  // namespace

std::vector<unsigned char> BakeNavTile(const FloorPlan& plan) {
    rcPolyMesh mesh;
    if (!BuildPolygons(plan, mesh)) return {};
    std::fill_n(mesh.flags, mesh.npolys, 1);  // Detour's searches skip a polygon without flags

    // Zeroed, as whatever is not set below, such as the detail mesh and off-mesh links, must read
    // as absent.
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
    params.walkableClimb = Recipe::kCellHeight * Recipe::kHeadroom;
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    // The copy lets the vector own the bytes, while Detour's own block has to go back through
    // dtFree.
    std::vector<unsigned char> tile(data, data + size);
    dtFree(data);
    return tile;
}

}  // namespace spud
