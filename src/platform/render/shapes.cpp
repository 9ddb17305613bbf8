/*
 * Computes meshes from a few dimensions. Round shapes list Rings that Revolve turns about y, and
 * Loft joins the rows of vertices into quads; flat faces go through AddFace, and outlines through
 * Triangulate and AddCap. Every vertex passes AddVertex, which keeps the bounds, and every
 * triangle passes AddTriangle, which drops those without area and winds the rest by their normals.
 * So a shape has to get its normals right but not its winding, and may repeat a point wherever the
 * shading must break.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "platform/core/random.h"

namespace spud {
namespace {

/// A point of a lathe's profile, as (radius, y), with the way it faces.
struct Ring {
    Vec2 point{0, 0};
    // Two rings in a row may share a point and differ only in this, which makes a hard edge.
    Vec2 normal{1, 0};
};

// Angles here are in turns: 0 is +x and 0.25 is +y, up to rounding.
Vec2 OnCircle(float turns) { return {std::cos(turns * 2 * kPi), std::sin(turns * 2 * kPi)}; }
float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }
// Positive when b points anticlockwise of a; Triangulate and MakeAnticlockwise rest on that sign.
float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// The unit normal on the right of the way from one point to the next.
Vec2 RightOf(Vec2 from, Vec2 to) { return Vec2(Normalized({to.y - from.y, from.x - to.x, 0})); }

void AddVertex(Mesh& mesh, const Vertex& vertex) {
    mesh.vertices.push_back(vertex);
    mesh.bounds.Include(vertex.position);
}

/// Winds the triangle to agree with its normals. One without area, as at a pole or a hard corner, is left out.
void AddTriangle(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c) {
    const Vertex &va = mesh.vertices[a], &vb = mesh.vertices[b], &vc = mesh.vertices[c];
    const Vec3 ab = vb.position - va.position, ac = vc.position - va.position;
    const Vec3 facing = glm::cross(ab, ac);
    // The cross product grows with the square of the size, and so does the right side, so the test
    // treats small and large shapes alike.
    if (glm::length(facing) <= 1e-5f * (LengthSquared(ab) + LengthSquared(ac))) return;
    if (glm::dot(facing, va.normal + vb.normal + vc.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must go round the quad in order, either way, as it is split along a to c.
void AddQuad(Mesh& mesh, uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    AddTriangle(mesh, a, b, c);
    AddTriangle(mesh, a, c, d);
}

/// Closed loops of `columns` vertices, each joined to the next.
template <class VertexAt>
Mesh Loft(size_t rows, size_t columns, VertexAt vertexAt) {
    Mesh mesh;
    const int height = static_cast<int>(rows), width = static_cast<int>(columns);
    // Vertices lie row by row, so the one above vertex i is i + width.
    for (int i = 0; i < height * width; ++i) AddVertex(mesh, vertexAt(i / width, i % width));
    for (int i = 0; i < (height - 1) * width; ++i) {
        // Steps one column on and wraps within the row: with 4 columns, vertex 7 is followed by 7
        // - 3 + 0 = 4. Rows do not wrap, so the first and last stay open unless they shrink to a
        // point.
        const int next = i - i % width + (i + 1) % width;
        AddQuad(mesh, i, next, next + width, i + width);
    }
    return mesh;
}

Mesh Revolve(const std::vector<Ring>& rings, int sides) {
    return Loft(rings.size(), sides, [&](int row, int column) {
        const Vec2 around = OnCircle(Share(column, sides));
        // The profile's radius spreads over x and z while its y stays, for points and normals
        // alike.
        const auto turned = [around](Vec2 v) { return Vec3{v.x * around.x, v.y, v.x * around.y}; };
        return Vertex{turned(rings[row].point), turned(rings[row].normal)};
    });
}

void AddArc(std::vector<Ring>& rings, Vec2 center, float radius, float fromTurns, float toTurns, int steps) {
    // Both ends are included, which gives steps + 1 rings.
    for (int i = 0; i <= steps; ++i) {
        Vec2 normal = OnCircle(glm::mix(fromTurns, toTurns, Share(i, steps)));
        if (std::abs(normal.x) < 1e-5f) normal.x = 0;  // or a pole would be a pinhole
        rings.push_back({center + normal * radius, normal});
    }
}

void AddFace(Mesh& mesh, Vec3 center, Vec3 halfRight, Vec3 halfUp) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // Up cross right gives the side the face is seen from: y cross x is -z for Quad, and z cross x
    // is +y for Tile.
    const Vec3 normal = Normalized(glm::cross(Normalized(halfUp), Normalized(halfRight)));
    for (const Vec2 uv : {Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}}) {
        AddVertex(mesh, {center + halfRight * (uv.x * 2 - 1) + halfUp * (uv.y * 2 - 1), normal, uv});
    }
    AddQuad(mesh, first, first + 1, first + 2, first + 3);
}

/// Cuts ears off an anticlockwise outline, and answers with three indices for each.
std::vector<uint32_t> Triangulate(const std::vector<Vec2>& outline) {
    std::vector<uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    // Counts the corners refused in a row. A whole round without an ear ends the loop, so an
    // outline that cannot be cut up yields fewer triangles instead of hanging. A square gives (3,
    // 0, 1), then (1, 2, 3).
    for (size_t at = 0, misses = 0; left.size() >= 3 && misses < left.size(); at = (at + 1) % left.size()) {
        const uint32_t before = left[(at + left.size() - 1) % left.size()],
                       after = left[(at + 1) % left.size()];
        const Vec2 a = outline[before], b = outline[left[at]], c = outline[after];
        const auto isInside = [&](uint32_t index) {
            const Vec2 p = outline[index];
            // Compares places, not indices, so a second corner on the same spot does not block the
            // ear. Points on an edge count as inside.
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // A corner that bends inwards or runs straight is no ear; this holds only for an
        // anticlockwise outline.
        if (Cross(b - a, c - b) <= 0 || std::any_of(left.begin(), left.end(), isInside)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {before, left[at], after});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
        misses = 0;
    }
    return triangles;
}

void AddCap(Mesh& mesh, const std::vector<Vec2>& outline, float z) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // The cap has vertices of its own, because its flat normal differs from that of the walls.
    for (const Vec2 point : outline) AddVertex(mesh, {Vec3{point, z}, Vec3{0, 0, z < 0 ? -1 : 1}});
    const std::vector<uint32_t> corners = Triangulate(outline);
    for (size_t i = 0; i < corners.size(); i += 3) {
        AddTriangle(mesh, first + corners[i], first + corners[i + 1], first + corners[i + 2]);
    }
}

void MakeAnticlockwise(std::vector<Vec2>& outline) {
    float area = 0;
    // Adds up twice the signed area; only the sign matters, and it is negative for a clockwise
    // outline.
    for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    if (area < 0) std::reverse(outline.begin(), outline.end());
}

}  // namespace

Mesh Box(Vec3 size) {
    Mesh mesh;
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 out{0}, up{0}, right{0};
        out[axis] = size[axis] / 2;
        // Taking the axes in cyclic order makes up cross right equal out; the opposite face
        // negates right to keep that true.
        up[(axis + 1) % 3] = size[(axis + 1) % 3] / 2;
        right[(axis + 2) % 3] = size[(axis + 2) % 3] / 2;
        AddFace(mesh, out, right, up);
        AddFace(mesh, -out, -right, up);
    }
    return mesh;
}

Mesh RoundedBox(Vec3 size, float radius, int detail) {
    // Keeps the core from going negative; at the limit the box is fully round along its shortest
    // side.
    radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
    const Vec3 core = size / 2.0f - radius;
    const int perCorner = detail + 1;
    // A sphere pulled apart into its eight corners.
    Mesh mesh = Loft(2 * perCorner, 4 * perCorner, [&](int row, int column) {
        // Each corner has its own detail + 1 steps, so the angle where two corners meet occurs
        // twice, once for each. At detail 1 the four rows use steps 0, 1, 1, 2, and the quads
        // between the doubled ones become the flat sides.
        const int half = row / perCorner, quarter = column / perCorner;
        Vec2 rise = OnCircle(Share(row - half, detail) / 4 - 0.25f);
        if (rise.x < 1e-5f) rise.x = 0;
        const Vec2 around = OnCircle(Share(column - quarter, detail) / 4);
        const Vec3 normal{around.x * rise.x, rise.y, around.y * rise.x};
        const Vec3 corner{quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1};
        return Vertex{core * corner + normal * radius, normal};
    });
    // At the first and last row each corner has shrunk to one point, leaving a rectangular hole.
    // Its corners are perCorner vertices apart: at detail 1 the top one is 24, 26, 28, 30.
    for (const int first : {0, (2 * perCorner - 1) * 4 * perCorner}) {
        AddQuad(mesh, first, first + perCorner, first + 2 * perCorner, first + 3 * perCorner);
    }
    return mesh;
}

Mesh Cylinder(float radius, float height, float bevel, int sides) {
    return Cone(radius, radius, height, bevel, sides);
}

Mesh Cone(float bottomRadius, float topRadius, float height, float bevel, int sides) {
    const Vec2 foot{bottomRadius, -height / 2}, head{topRadius, height / 2};
    // For an upright wall out is (1, 0) and along is (0, 1), so along climbs from foot to head.
    const Vec2 out = RightOf(foot, head), along{-out.y, out.x}, down{0, -1}, up{0, 1};
    // Half the height at most, so that the two bevels cannot pass each other on the wall. With no
    // bevel the rings at an edge coincide and leave it hard.
    const float footBevel = std::min({bevel, bottomRadius, height / 2});
    const float headBevel = std::min({bevel, topRadius, height / 2});
    return Revolve({{{0, foot.y}, down},
                    {{foot.x - footBevel, foot.y}, down},
                    {foot + along * footBevel, out},
                    {head - along * headBevel, out},
                    {{head.x - headBevel, head.y}, up},
                    {{0, head.y}, up}},
                   sides);
}

Mesh Sphere(float radius, int sides) {
    std::vector<Ring> rings;
    // With 10 sides this makes 6 steps from pole to pole, hence 10 * (2 * 6 - 2) = 100 triangles.
    AddArc(rings, {0, 0}, radius, -0.25f, 0.25f, sides / 2 + 1);
    return Revolve(rings, sides);
}

Mesh Ellipsoid(Vec3 size, int sides) {
    // The sphere has a diameter of 1, so size is the full extent. Warped works out the normals,
    // which uneven scaling would tilt.
    return Warped(Sphere(0.5f, sides), [size](Vec3 p) { return p * size; });
}

Mesh Dome(float radius, int sides) {
    std::vector<Ring> rings;
    AddArc(rings, {0, 0}, radius, 0, 0.25f, std::max(2, (sides + 2) / 4));
    return Revolve(rings, sides);
}

Mesh Lump(Vec3 size, int seed, float roughness, int sides) {
    Random random(static_cast<uint64_t>(seed));
    std::array<Vec4, 4> waves{};  // direction times frequency, and phase
    for (Vec4& wave : waves) {
        // Braces evaluate from left to right, so the draws keep a fixed order; in parentheses one
        // seed could give different lumps.
        const Vec3 direction{random.Float(-1, 1), random.Float(-1, 1), random.Float(-1, 1)};
        wave = Vec4{Normalized(direction) * 7.5f, random.Float(0, 2 * kPi)};
    }
    return Warped(Sphere(0.5f, sides), [&](Vec3 p) {
        float swell = 0;
        // Samples the sphere before it is scaled, so the number of swellings does not depend on
        // size.
        for (const Vec4& wave : waves) swell += std::sin(glm::dot(wave, Vec4{p, 1}));
        // The four sines stay within -4 and 4, so at roughness 0.3 the factor lies between 0.4 and
        // 1.6 and no point crosses the centre.
        return p * size * (1 + roughness * swell / 2);
    });
}

Mesh Capsule(float radius, float height, int sides) {
    // Half the distance between the centres of the round ends. A height below two radii gives 0,
    // and the shape is then a sphere of the given radius.
    const float reach = std::max(0.0f, height / 2 - radius);
    const int steps = std::max(2, sides / 4);
    std::vector<Ring> rings;
    AddArc(rings, {0, -reach}, radius, -0.25f, 0, steps);
    // The wall is simply the band between the last ring of the lower arc and the first of this
    // one.
    AddArc(rings, {0, reach}, radius, 0, 0.25f, steps);
    return Revolve(rings, sides);
}

Mesh Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    std::vector<Ring> rings;
    // The last ring lands on the first, which closes the tube, since Loft does not join the last
    // row to the first.
    AddArc(rings, {radius, 0}, tubeRadius, 0, 1, tubeSides);
    return Revolve(rings, sides);
}

Mesh Arc(float radius, float tubeRadius, float fromDegrees, float toDegrees, int steps, int tubeSides) {
    std::vector<Vec3> path;
    for (int i = 0; i <= steps; ++i) {
        path.emplace_back(OnCircle(glm::mix(fromDegrees, toDegrees, Share(i, steps)) / 360) * radius, 0);
    }
    return Tube(path, tubeRadius, tubeSides);
}

Mesh Lathe(const std::vector<ProfilePoint>& profile, int sides) {
    const auto pointAt = [&](size_t i) { return Vec2{profile[i].radius, profile[i].y}; };
    std::vector<Ring> rings;
    for (size_t i = 0; i < profile.size(); ++i) {
        const Vec2 point = pointAt(i);
        // Going up the outside, the right-hand side is away from the axis; going down the inside
        // it is towards it.
        const Vec2 before = i > 0 ? RightOf(pointAt(i - 1), point) : Vec2{0, 0};
        const Vec2 after = i + 1 < profile.size() ? RightOf(point, pointAt(i + 1)) : Vec2{0, 0};
        const bool isEnd = i == 0 || i + 1 == profile.size(), isHard = profile[i].corner == Corner::Hard;
        Vec2 normal = before + after;
        // All copies of the pole must share one vertical normal, or the tip would show facets.
        if (point.x == 0 && !isHard && normal.y != 0) normal.x = 0;  // a smooth pole
        if (isHard && !isEnd) {
            // Two rings on one spot, one shaded with the piece before and one with the piece
            // after; the empty band between them is dropped.
            rings.insert(rings.end(), {{point, before}, {point, after}});
        } else {
            rings.push_back({point, Vec2(Normalized({normal, 0}))});
        }
    }
    return Revolve(rings, sides);
}

Mesh Extrusion(std::vector<Vec2> outline, float depth, float bevel) {
    // The cosine of about 35 degrees.
    constexpr float kSmoothCosine = 0.82f;
    struct Column {
        Vec2 point, inset, normal;
    };
    // Has to come first: RightOf points outwards only on an anticlockwise outline, and Triangulate
    // needs one too.
    MakeAnticlockwise(outline);
    bevel = std::min(bevel, depth / 2);
    std::vector<Column> columns;
    std::vector<Vec2> cap;
    for (size_t i = 0, count = outline.size(); i < count; ++i) {
        const Vec2 point = outline[i];
        const Vec2 before = RightOf(outline[(i + count - 1) % count], point);
        const Vec2 after = RightOf(point, outline[(i + 1) % count]);
        // Dividing the sum of both normals by 1 + cosine moves each edge in by exactly the bevel.
        // At a square corner the sum is (1, 1) and the divisor 1.
        const float cosine = glm::dot(before, after);
        // The floor keeps a needle-sharp corner from being pulled right through the shape.
        cap.push_back(point - (before + after) * bevel / std::max(1 + cosine, 0.25f));
        if (cosine > kSmoothCosine) {
            columns.push_back({point, cap.back(), glm::normalize(before + after)});
        } else {
            columns.insert(columns.end(), {{point, cap.back(), before}, {point, cap.back(), after}});
        }
    }
    // The rows run from back to front: inset edge, wall, wall, inset edge. Without a bevel the
    // outer bands collapse and are dropped.
    Mesh mesh = Loft(4, columns.size(), [&](int row, int index) {
        const Column& column = columns[index];
        const float side = row < 2 ? -1.0f : 1.0f;
        if (row == 0 || row == 3) return Vertex{Vec3{column.inset, side * depth / 2}, Vec3{0, 0, side}};
        return Vertex{Vec3{column.point, side * (depth / 2 - bevel)}, Vec3{column.normal, 0}};
    });
    AddCap(mesh, cap, -depth / 2);
    AddCap(mesh, cap, depth / 2);
    return mesh;
}

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
    std::vector<Vec2> outline;
    outline.reserve(2 * static_cast<size_t>(points));
    for (int i = 0; i < 2 * points; ++i) {
        // Starts straight up and alternates: 5 points give 10 corners, 36 degrees apart.
        outline.push_back(OnCircle(0.25f + Share(i, 2 * points)) * (i % 2 == 0 ? outerRadius : innerRadius));
    }
    return outline;
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides) {
    return TaperedTube(path, radius, radius, sides);
}

// Needs at least two points, as the taper divides by the number of pieces. The radius changes
// evenly per point, not per length.
Mesh TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
    const int last = static_cast<int>(path.size()) - 1;
    std::vector<Quat> frames;
    for (int i = 0; i <= last; ++i) {
        // Halfway between the pieces on both sides, each normalised first so that a long one does
        // not outweigh a short one.
        const Vec3 ahead = Normalized(Normalized(path[std::min(i + 1, last)] - path[i]) +
                                      Normalized(path[i] - path[std::max(i - 1, 0)]));
        // Carrying each ring's up over from the one before keeps the tube from twisting.
        const Vec3 up = i > 0 ? frames.back() * kUp : std::abs(ahead.y) < 0.9f ? kUp : kRight;
        frames.push_back(LookRotation(ahead, up));
    }
    // The two extra rows are the tips: for three points the rows use points 0, 0, 1, 2, 2.
    return Loft(path.size() + 2, sides, [&](int row, int column) {
        const int i = std::clamp(row - 1, 0, last);
        const float radius = glm::mix(startRadius, endRadius, Share(i, last));
        const bool isTip = i != row - 1;
        const Vec3 normal =
            frames[i] * (isTip ? Vec3{0, 0, row == 0 ? -1 : 1} : Vec3{OnCircle(Share(column, sides)), 0});
        // All columns of a tip meet in one point, so the tube reaches half a radius beyond each
        // end of the path.
        return Vertex{path[i] + normal * (isTip ? radius / 2 : radius), normal};
    });
}

std::vector<Vec3> Curve(const std::vector<Vec3>& points, int steps) {
    const int last = static_cast<int>(points.size()) - 1;
    std::vector<Vec3> path;
    for (int i = 0; i < last * steps; ++i) {
        // Past either end the end point stands in for the missing neighbour.
        const auto point = [&](int offset) { return points[std::clamp(i / steps + offset, 0, last)]; };
        const Vec3 a = point(-1), b = point(0), c = point(1), d = point(2);
        const float t = Share(i % steps, steps);  // Catmull-Rom
        path.push_back(
            b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
    }
    // The loop stops short of the last point, so it is added here: 3 points at 3 steps give 7.
    // There must be at least one point.
    path.push_back(points.back());
    return path;
}

Mesh Quad(Vec2 size) {
    Mesh mesh;
    AddFace(mesh, Vec3{0}, {size.x / 2, 0, 0}, {0, size.y / 2, 0});
    return mesh;
}

Mesh Tile(Vec2 size) {
    Mesh mesh;
    AddFace(mesh, Vec3{0}, {size.x / 2, 0, 0}, {0, 0, size.y / 2});
    return mesh;
}

Mesh Disc(float radius, int sides) {
    Mesh mesh;
    for (int i = 0; i < sides; ++i) {
        const Vec2 around = OnCircle(Share(i, sides));
        AddVertex(mesh, {Vec3{around.x, 0, around.y} * radius, kUp, around * 0.5f + 0.5f});
    }
    // A fan from the first rim vertex, without one in the middle: 16 sides make 14 triangles.
    for (int i = 2; i < sides; ++i) AddTriangle(mesh, 0, i - 1, i);
    return mesh;
}

Mesh Warped(Mesh shape, const std::function<Vec3(Vec3)>& warp) {
    // Must be read before the bounds are cleared below.
    const float step = glm::length(shape.bounds.Size()) * 0.002f;
    shape.bounds = {};
    for (Vertex& vertex : shape.vertices) {
        // Any direction along the surface will do; the second axis serves where the normal is
        // nearly vertical and the cross product would vanish.
        const Vec3 across =
            Normalized(glm::cross(vertex.normal, std::abs(vertex.normal.y) < 0.9f ? kUp : kRight));
        const Vec3 along = glm::cross(vertex.normal, across);
        const Vec3 moved = warp(vertex.position);
        const auto slope = [&](Vec3 way) { return (warp(vertex.position + way * step) - moved) / step; };
        // across cross along is the old normal, so a warp that changes nothing keeps it, while a
        // mirroring one would turn it against the winding.
        vertex.normal = Normalized(glm::cross(slope(across), slope(along)));
        // Only now, since slope still reads the old position.
        vertex.position = moved;
        shape.bounds.Include(moved);
    }
    return shape;
}

}  // namespace spud
