#pragma once

#include "platform/core/ambient.h"
#include "platform/render/sprite_atlas.h"

namespace spud {

/// The game's one typeface, as a distance field that the build baked.
class Typeface : public Ambient<Typeface> {
public:
    /// How far the field reaches each side of a glyph's edge, as a share of the font size.
    static constexpr float kSpread = 0.25f;

    /// Decodes the field: one channel, 0.5 on the edge, 1 at kSpread inside and 0 at kSpread outside.
    Bitmap LoadPixels() const;
};

}  // namespace spud
