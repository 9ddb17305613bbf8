#pragma once

// White shapes for a MeshBuilder. Unless it says otherwise a shape is centred on the origin, a round one
// stands along y, and a size is the whole extent. `sides` is the number of steps around.

#include <functional>
#include <vector>

#include "platform/render/mesh.h"

namespace spud {

/// 12 triangles.
Mesh Box(Vec3 size);
/// `detail` is the number of steps in an edge: 44 triangles at 1, 108 at 2, 204 at 3.
Mesh RoundedBox(Vec3 size, float radius, int detail = 1);

/// 4 triangles a side, or 8 with a bevel.
Mesh Cylinder(float radius, float height, float bevel = 0, int sides = 12);
/// Pointed, or cut off at `topRadius`.
Mesh Cone(float bottomRadius, float topRadius, float height, float bevel = 0, int sides = 12);
/// About `sides` squared triangles.
Mesh Sphere(float radius, int sides = 10);
Mesh Ellipsoid(Vec3 size, int sides = 10);
/// The upper half of a sphere, standing on y = 0 and open below.
Mesh Dome(float radius, int sides = 10);
/// An ellipsoid whose surface swells and sinks by about `roughness` (0..0.3) of its radius.
Mesh Lump(Vec3 size, int seed, float roughness = 0.12f, int sides = 10);
/// `height` includes the round ends.
Mesh Capsule(float radius, float height, int sides = 8);
/// A ring lying flat; `radius` reaches the middle of its tube.
Mesh Torus(float radius, float tubeRadius, int sides = 16, int tubeSides = 6);
/// Part of a ring, upright in the xy plane, with angles from +x towards +y: 0 to 180 is an arch.
Mesh Arc(float radius, float tubeRadius, float fromDegrees, float toDegrees, int steps = 8, int tubeSides = 6);

enum class Corner { Smooth, Hard };

struct ProfilePoint {
    float radius = 0;
    float y = 0;
    Corner corner = Corner::Smooth;
};

/// A profile turned about y. List it up the outside, and for a vessel on down the inside. An end is closed
/// when its radius is 0.
Mesh Lathe(const std::vector<ProfilePoint>& profile, int sides = 12);

/// An outline in the xy plane, made `depth` thick along z. It may be concave and run either way round, but
/// must not cross itself. Corners flatter than 35 degrees are shaded smooth.
Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel = 0);
/// The outline of a star, or with many points of a saw blade. One point is straight up.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

/// A tube with blunt ends along two or more points.
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
Mesh TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6);
/// A smooth path through the points, with `steps` pieces between each two.
std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps = 3);

// One-sided, with uv.

/// Upright and facing -z, so that a picture on it reads properly to a camera looking along +z.
Mesh Quad(Vec2 size);
/// Flat and facing up; `size` is along x and z.
Mesh Tile(Vec2 size);
/// Flat and facing up.
Mesh Disc(float radius, int sides = 16);

/// The shape with every point moved by a smooth function that does not mirror it. The normals follow.
Mesh Warped(Mesh shape, const std::function<Vec3(Vec3)>& warp);

}  // namespace spud
