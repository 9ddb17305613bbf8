#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/navigation/nav_backend.h"

namespace spud {

using PolygonId = uint32_t;  ///< 0 for none

struct MeshPlace {
    PolygonId polygon = 0;
    Vec2 point{0};
};

/// What Recast and Detour are told, on every host. Recast thinks in storeys, so an obstacle is given to it as a
/// ceiling too low to walk under. Given the real boxes, it would make islands of table tops and of the hollow
/// insides of large machines.
struct MeshRecipe {
    static constexpr float kCellHeight = 0.01f;  ///< metres
    static constexpr int kCeiling = 4;           ///< cells above the ground
    static constexpr int kHeadroom = 8;          ///< cells
    static constexpr int kClimb = 1;             ///< cells
    static constexpr int kSmallestIsland = 16;   ///< cells of area
    static constexpr int kSmallestRegion = 400;  ///< cells of area; a smaller one is merged into a neighbour
    static constexpr float kEdgeError = 1.1f;    ///< cells; below 1 a slanted wall comes out as a staircase
    static constexpr float kLongestEdge = 6;     ///< metres; long, thin polygons mislead the path search
    static constexpr int kSearchNodes = 4096;
    static constexpr int kMostPolygons = 512;  ///< in one route
    static constexpr int kMostCorners = 128;   ///< in one path
};

/// Recast's mesh and Detour's queries on it, which a computer and a browser get from different packages.
/// An operation that fills a span answers with how much of it it used.
class PolygonMesh {
public:
    virtual ~PolygonMesh() = default;

    /// False when nothing is walkable.
    virtual bool Build(const FloorPlan& plan) = 0;
    /// Looks in a square that reaches `range` metres each way.
    virtual MeshPlace NearestPlace(Vec2 point, float range) = 0;
    virtual Vec2 NearestOn(PolygonId polygon, Vec2 point) = 0;
    /// The polygons that lead to `to`, or as near to it as any do.
    virtual int FindRoute(MeshPlace from, MeshPlace to, std::span<PolygonId> route) = 0;
    /// Pulls a string through the route. The first corner is `from`.
    virtual int FindCorners(Vec2 from, Vec2 to, std::span<const PolygonId> route, std::span<Vec2> corners) = 0;
    /// Moves `point` from `from` towards `to`, sliding along walls, and lists the polygons that it crosses.
    virtual int Slide(MeshPlace from, Vec2 to, Vec2& point, std::span<PolygonId> crossed) = 0;
    /// The polygons on the straight line to `to`; none if a wall comes before the share `clear` of that line.
    virtual int Sight(MeshPlace from, Vec2 to, float clear, std::span<PolygonId> crossed) = 0;
};

/// Defined by whichever package is linked.
std::unique_ptr<PolygonMesh> MakePolygonMesh();

}  // namespace spud
