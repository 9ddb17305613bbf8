#pragma once

// What the rooms are built from. Areas and wall ends are in x and z.

#include <string>
#include <string_view>

#include "content/art/model.h"
#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {

inline constexpr float kWallThickness = 0.4f;
inline constexpr float kLowWallHeight = 1;
inline constexpr float kHighWallHeight = 3.8f;

inline Vec3 OnFloor(Vec2 point, float y = 0) { return {point.x, y, point.y}; }

/// A flat colour over an area. Lay what lies on top of it at a slightly greater height.
void Cover(MeshBuilder& m, const Rect& area, Paint paint, float y);
/// Tiles of about this size in two colours, with their tops at y = 0.
void LayTiles(MeshBuilder& m, const Rect& area, Vec2 tileSize, Color first, Color second);

/// A mesh that lies on the ground and so casts no shadow.
Object& AddFlat(Object& parent, std::string name, MeshRef mesh, Vec3 position = Vec3{0});
/// A sprite on an upright board that faces the camera, or with `lying` on the floor.
Object& AddPicture(Object& parent, std::string_view sprite, Vec3 center, float width, bool lying = false);

/// A solid box from the floor up, along x or z between two points.
void AddSolid(Object& parent, Vec2 from, Vec2 to, float thickness = kWallThickness);
/// The same for the player alone: customers, workers and cars find their way as if it were not there.
void AddPlayerBarrier(Object& parent, Vec2 from, Vec2 to);
/// A trigger over an area.
Object& AddAreaTrigger(Object& parent, std::string name, std::string_view tag, const Rect& area);

/// A wall's looks, in the brand's colours, along x or z.
void DrawWall(MeshBuilder& m, Vec2 from, Vec2 to, float height, Color face = palette::kCream);
/// Its looks and its collider.
void AddWall(Object& parent, Vec2 from, Vec2 to, float height = kLowWallHeight, Color face = palette::kCream);
void AddFence(Object& parent, Vec2 from, Vec2 to);

MeshRef PottedPlantModel();
/// 2.2 along x; the flowers are Tint::Main.
MeshRef PlanterModel();
/// 2.6 along x.
MeshRef RoadBarrierModel();
MeshRef TrafficConeModel();
MeshRef PotatoCrateModel();
MeshRef PotatoSackModel();
MeshRef CartonModel();
/// 2.4 along x, for a sitter who faces -z; Tint::Main.
MeshRef BenchModel();

}  // namespace spud
