#pragma once

#include <array>

#include "platform/render/overlay.h"

namespace spud {

/// How a shape is coloured.
struct Brush {
    OverlaySource source = OverlaySource::Solid;
    Color color = kWhite;
    float spread = 0;  ///< glyphs only: how far they swell, as a share of the font size
};

/// Adds a graphic's shapes, given in its object's own units, to a batch.
class Painter {
public:
    Painter(OverlayBatch& batch, const Mat4& pose, float alpha, bool grey, Color tint = kWhite)
        : batch(batch), pose(pose), alpha(alpha), grey(grey), tint(tint) {}

    /// Of the groups above the graphic; it applies to every brush.
    float Alpha() const { return alpha; }
    void SetBrush(const Brush& brush);
    void Quad(Rect rect, Rect uv);
    /// A part of that quad, with its corners as shares of it.
    void Triangle(Rect rect, Rect uv, const std::array<Vec2, 3>& corners);

private:
    uint32_t AddVertex(Rect rect, Rect uv, Vec2 share);

    OverlayBatch& batch;
    const Mat4& pose;
    float alpha;
    bool grey;
    Color tint;  ///< multiplies every brush
    OverlayVertex style;
};

}  // namespace spud
