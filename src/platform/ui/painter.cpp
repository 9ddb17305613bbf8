/*
 * Appends shapes to an overlay batch as indexed vertices, placed by the object's pose. SetBrush
 * fills in a style that AddVertex copies into each vertex, so it must come before the shapes it
 * colours.
 */
#include "platform/ui/painter.h"

#include "platform/render/typeface.h"

namespace spud {

void Painter::SetBrush(const Brush& brush) {
    style.source = brush.source;
    const Color color = brush.color * tint;
    style.color = style.outline = Pack(color.WithAlpha(color.a * alpha));
    // The share of the typeface's largest spread, stored as a byte: half of it gives 127, and
    // anything beyond it stays at 255.
    style.outlineWidth = static_cast<uint8_t>(Clamp01(brush.spread / Typeface::kSpread) * 255);
    style.greyness = grey ? 255 : 0;
}

void Painter::Quad(Rect rect, Rect uv) {
    if (rect.max.x <= rect.min.x || rect.max.y <= rect.min.y) return;
    const uint32_t first = AddVertex(rect, uv, {0, 0});
    for (const Vec2 corner : {Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}}) AddVertex(rect, uv, corner);
    // Two triangles that share the diagonal from the first corner to the third.
    batch.indices.insert(batch.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Painter::Triangle(Rect rect, Rect uv, const std::array<Vec2, 3>& corners) {
    for (const Vec2 corner : corners) batch.indices.push_back(AddVertex(rect, uv, corner));
}

uint32_t Painter::AddVertex(Rect rect, Rect uv, Vec2 share) {
    // Mixing gives the ends exactly, so that neighbouring slices leave no crack.
    const Vec2 point = glm::mix(rect.min, rect.max, share);
    OverlayVertex& vertex = batch.vertices.emplace_back(style);
    // The third column of the pose is left out because shapes lie at z = 0.
    vertex.position = Vec3(pose[0] * point.x + pose[1] * point.y + pose[3]);
    vertex.uv = glm::mix(uv.min, uv.max, share);
    return static_cast<uint32_t>(batch.vertices.size() - 1);
}

}  // namespace spud
