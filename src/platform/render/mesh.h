#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace spud {

/// Which of the material's colours multiplies a vertex's own, so that one mesh serves many looks.
enum class Tint : uint8_t { None, Main, Accent };

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0, 0};  ///< 0..1 across the material's picture, from its lower left corner
    Color32 color;
    Tint tint = Tint::None;
};

/// Triangles. For a front face (a, b, c), cross(b - a, c - a) points outwards; back faces are not drawn.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    Bounds bounds;

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

/// Meshes never change once built, and are shared: objects with the same mesh are drawn together.
using MeshRef = std::shared_ptr<const Mesh>;

}  // namespace spud
