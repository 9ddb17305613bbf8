/*
 * Builds one mesh out of coloured, posed and copied shapes. Calls on a part either edit its
 * shape's vertices at once (colours, cuts, facets) or only record a pose and a list of copy
 * matrices. Build turns those records into vertices, appending the shape once for each copy.
 * Colour calls therefore see the shape before it is scaled, turned or moved, and each starts from
 * the vertices that the earlier ones left.
 */
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace spud {
namespace {

using Polygon = std::vector<Vertex>;

Color Unpack(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

void Apply(Paint paint, Vertex& vertex) {
    vertex.color = Pack(paint.color);
    vertex.tint = paint.tint;
}

// 0 at the bottom of the bounds, 1 at the top. The tiny minimum keeps a flat shape from dividing
// by zero.
float HeightShare(const Mesh& mesh, const Vertex& vertex) {
    return (vertex.position.y - mesh.bounds.min.y) / std::max(mesh.bounds.Size().y, 1e-6f);
}

/// Gives each triangle vertices of its own, and calls `visit(first of the three, face normal)`.
template <class Visit>
void ForEachLooseFace(Mesh& mesh, Visit visit) {
    std::vector<Vertex> loose;
    for (const uint32_t index : mesh.indices) loose.push_back(mesh.vertices[index]);
    mesh.vertices = std::move(loose);
    // No vertex is shared any more, so vertex i belongs to triangle i / 3.
    std::iota(mesh.indices.begin(), mesh.indices.end(), 0u);
    for (size_t i = 0; i < mesh.vertices.size(); i += 3) {
        Vertex* face = &mesh.vertices[i];
        // With edges of unit length the cross product depends on the angle between them and not on
        // the triangle's size, so it does not all but vanish for tiny triangles.
        const auto edge = [face](int to) { return Normalized(face[to].position - face[0].position); };
        visit(face, Normalized(glm::cross(edge(1), edge(2))));
    }
}

// Colours are blended as floats and packed again; a tint cannot be blended, so it comes from `a`.
Vertex Between(const Vertex& a, const Vertex& b, float t) {
    return {glm::mix(a.position, b.position, t), Normalized(glm::mix(a.normal, b.normal, t)),
            glm::mix(a.uv, b.uv, t), Pack(Mix(Unpack(a.color), Unpack(b.color), t)), a.tint};
}

/// What is left of the polygon where dot(position, axis) is at least `least`.
Polygon Clipped(const Polygon& polygon, Vec3 axis, float least) {
    Polygon kept;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
        // Signed distances from the cutting plane. With from = 1 and to = -3 the edge is cut at t
        // = 1 / 4. A corner exactly on the plane is kept by the first test, and the strict second
        // test adds no duplicate of it.
        const float from = glm::dot(a.position, axis) - least, to = glm::dot(b.position, axis) - least;
        if (from >= 0) kept.push_back(a);
        if (from * to < 0) kept.push_back(Between(a, b, from / (from - to)));
    }
    return kept;
}

// The polygon must be convex, as a clipped triangle is. With fewer than three corners no triangle
// is added.
void AddFan(Mesh& mesh, const Polygon& polygon) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    mesh.vertices.insert(mesh.vertices.end(), polygon.begin(), polygon.end());
    for (uint32_t i = 2; i < polygon.size(); ++i)
        mesh.indices.insert(mesh.indices.end(), {first, first + i - 1, first + i});
}

void Append(Mesh& mesh, const Mesh& shape, const Mat4& pose) {
    const auto first = static_cast<uint32_t>(mesh.vertices.size());
    // Normals need the inverse transpose to stay perpendicular under uneven scaling: stretching x
    // by 2 turns the normal (1, 1, 0) towards (0.5, 1, 0), not (2, 1, 0).
    const glm::mat3 normalPose = glm::transpose(glm::inverse(glm::mat3(pose)));
    for (Vertex vertex : shape.vertices) {
        vertex.position = Vec3(pose * Vec4{vertex.position, 1});
        vertex.normal = Normalized(normalPose * vertex.normal);
        mesh.vertices.push_back(vertex);
        mesh.bounds.Include(vertex.position);
    }
    // A mirror image would be inside out unless its triangles ran the other way round.
    const bool mirrored = glm::determinant(glm::mat3(pose)) < 0;
    // Reading the whole list backwards also reverses each triangle: 0 1 2 3 4 5 becomes 5 4 3 2 1
    // 0.
    const size_t count = shape.indices.size();
    for (size_t i = 0; i < count; ++i)
        mesh.indices.push_back(first + shape.indices[mirrored ? count - 1 - i : i]);
}

}  // namespace

MeshPart& MeshPart::At(Vec3 point) {
    position = point;
    rests = false;
    return *this;
}

MeshPart& MeshPart::On(Vec3 point) {
    position = point;
    rests = true;
    return *this;
}

MeshPart& MeshPart::Turned(Quat turn) {
    rotation = turn * rotation;
    return *this;
}

MeshPart& MeshPart::Scaled(Vec3 factors) {
    scale *= factors;
    return *this;
}

MeshPart& MeshPart::MirroredX() { return Copied(2, Compose(Vec3{0}, kNoRotation, {-1, 1, 1})); }

MeshPart& MeshPart::MirroredZ() { return Copied(2, Compose(Vec3{0}, kNoRotation, {1, 1, -1})); }

MeshPart& MeshPart::Repeated(int count, Vec3 step) {
    return Copied(count, Compose(step, kNoRotation, Vec3{1}));
}

MeshPart& MeshPart::Around(int count, Vec3 axis, Vec3 center) {
    // Turning about `center` equals turning about the origin and then moving by center - turn *
    // center. A count of 4 gives steps of 90 degrees; the minimum of 1 avoids dividing by zero.
    const Quat turn = AngleAxis(360.0f / static_cast<float>(std::max(count, 1)), axis);
    return Copied(count, Compose(center - turn * center, turn, Vec3{1}));
}

MeshPart& MeshPart::Copied(int count, const Mat4& step) {
    const size_t originals = copies.size();
    copies.resize(originals * static_cast<size_t>(std::max(count, 0)));
    // Each block of `originals` entries is the block before it moved by one more step. With 2
    // originals and a count of 3, entries 2 and 3 get one step, 4 and 5 get two. A count of 0 or
    // less leaves no copies, and so nothing of the part in the mesh.
    for (size_t i = originals; i < copies.size(); ++i) copies[i] = step * copies[i - originals];
    return *this;
}

MeshPart& MeshPart::Gradient(Color top) {
    for (Vertex& vertex : shape.vertices)
        vertex.color = Pack(Mix(Unpack(vertex.color), top, HeightShare(shape, vertex)));
    return *this;
}

MeshPart& MeshPart::ShadedBelow(float factor) {
    for (Vertex& vertex : shape.vertices) {
        // At half height a factor of 0.75 gives 0.875. The tint is left alone.
        vertex.color = Pack(Unpack(vertex.color).Shaded(glm::mix(factor, 1.0f, HeightShare(shape, vertex))));
    }
    return *this;
}

MeshPart& MeshPart::Painted(const std::function<Paint(Vec3)>& paintAt) {
    for (Vertex& vertex : shape.vertices) Apply(paintAt(vertex.position), vertex);
    return *this;
}

MeshPart& MeshPart::PaintedFaces(const std::function<Paint(Vec3, Vec3)>& paintAt) {
    ForEachLooseFace(shape, [&](Vertex* face, Vec3 normal) {
        const Paint paint = paintAt((face[0].position + face[1].position + face[2].position) / 3.0f, normal);
        for (int i = 0; i < 3; ++i) Apply(paint, face[i]);
    });
    return *this;
}

MeshPart& MeshPart::Striped(Paint paint, int count) {
    ForEachLooseFace(shape, [&](Vertex* face, Vec3) {
        const Vec3 sum = face[0].position + face[1].position + face[2].position;
        // The sum serves as the centre, since only its angle matters. For a count of 3 the sine
        // changes sign every 60 degrees, which gives three painted and three bare sectors.
        if (std::sin(std::atan2(sum.z, sum.x) * static_cast<float>(count)) < 0) return;
        for (int i = 0; i < 3; ++i) Apply(paint, face[i]);
    });
    return *this;
}

MeshPart& MeshPart::Banded(Paint paint, Vec3 direction, float width) {
    // Dividing by the width makes the dot product count bands: with a width of 0.5, a point 1.2
    // along the direction is at 2.4, in band 2.
    const Vec3 axis = Normalized(direction) / width;
    // Slices go to a separate mesh because the faces being visited point into `shape`. Cutting
    // does not change the extent, so the bounds carry over.
    Mesh sliced{.bounds = shape.bounds};
    ForEachLooseFace(shape, [&](Vertex* face, Vec3) {
        const auto along = [&](int i) { return glm::dot(face[i].position, axis); };
        const auto [low, high] = std::minmax({along(0), along(1), along(2)});
        const int first = static_cast<int>(std::floor(low));
        // A triangle from 2.4 to 4.1 is cut into bands 2, 3 and 4. The first band is always
        // visited, or a triangle lying wholly at 2.0 would be lost.
        for (int band = first; band == first || static_cast<float>(band) < high; ++band) {
            const auto start = static_cast<float>(band);
            // The second clip negates the axis to keep what lies at or below start + 1.
            Polygon slice = Clipped(Clipped({face, face + 3}, axis, start), -axis, -start - 1);
            // Also right below the origin, where -2 % 2 is 0 and -1 % 2 is -1.
            if (band % 2 == 0) {
                for (Vertex& vertex : slice) Apply(paint, vertex);
            }
            AddFan(sliced, slice);
        }
    });
    shape = std::move(sliced);
    return *this;
}

MeshPart& MeshPart::Faceted() {
    ForEachLooseFace(
        shape, [](Vertex* face, Vec3 normal) { face[0].normal = face[1].normal = face[2].normal = normal; });
    return *this;
}

Mat4 MeshPart::Pose() const {
    if (!rests) return Compose(position, rotation, scale);
    // Measured after scaling and turning, as either can change which vertex is lowest. If that is
    // at -0.5, the part is raised by 0.5.
    float lowest = kInfinity;
    for (const Vertex& vertex : shape.vertices)
        lowest = std::min(lowest, (rotation * (vertex.position * scale)).y);
    return Compose(position - kUp * lowest, rotation, scale);
}

MeshPart& MeshBuilder::Add(Mesh shape, Paint paint) {
    for (Vertex& vertex : shape.vertices) Apply(paint, vertex);
    return parts.emplace_back(std::move(shape));
}

// The part gets its own copy of the mesh, so later colour calls do not touch the shared model.
MeshPart& MeshBuilder::Add(const MeshRef& model) { return parts.emplace_back(*model); }

MeshPart& MeshBuilder::Add(const MeshRef& model, Paint main, Paint accent) {
    MeshPart& part = Add(model);
    for (Vertex& vertex : part.shape.vertices) {
        if (vertex.tint == Tint::None) continue;
        const Paint paint = vertex.tint == Tint::Main ? main : accent;
        // Multiplying keeps shading baked into the model, and taking the paint's tint lets the new
        // model pass the choice on to its own material.
        Apply({Unpack(vertex.color) * paint.color, paint.tint}, vertex);
    }
    return part;
}

MeshRef MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    for (const MeshPart& part : parts) {
        // Poses are worked out only here, which is why On may come before Scaled or Turned. The
        // copy matrix is applied after the pose, in the model's space.
        const Mat4 pose = part.Pose();
        for (const Mat4& copy : part.copies) Append(*mesh, part.shape, copy * pose);
    }
    return mesh;
}

}  // namespace spud
