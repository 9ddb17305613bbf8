#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"

namespace spud {

enum class OverlaySource : uint8_t { Solid, Atlas, Portraits, Typeface };

struct OverlayVertex {
    Vec3 position{0};
    Vec2 uv{0, 0};
    Color32 color;    ///< straight alpha
    Color32 outline;  ///< glyphs only
    /// Glyphs only: how far the outline reaches beyond the edge; 255 is Typeface::kSpread.
    uint8_t outlineWidth = 0;
    OverlaySource source = OverlaySource::Solid;
    /// How far the colour is drained to grey; 255 is all the way.
    uint8_t greyness = 0;
};

/// Unlit, blended triangles, drawn in order and from both sides with one call.
struct OverlayBatch {
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
};

/// What the interface wants drawn this frame.
struct Overlay {
    OverlayBatch inWorld;    ///< world units; hidden behind meshes, like a mark on the floor
    OverlayBatch overWorld;  ///< world units; never hidden, like a speech bubble
    OverlayBatch onScreen;   ///< reference pixels; z is ignored
};

}  // namespace spud
