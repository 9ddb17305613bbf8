#pragma once

#include "platform/core/ambient.h"
#include "platform/render/sprite_atlas.h"

namespace spud {

/// The game's one typeface, as a distance field that the build baked.
class Typeface : public Ambient<Typeface> {
public:
    /// How far the field reaches each side of a glyph's edge, as a share of the font size.
    static constexpr float kSpread = kBakedSpread;

    Typeface();

    // Lengths are shares of the font size.

    float CapHeight() const { return metrics.capHeight; }
    /// The question mark stands in for a character that was not baked.
    const BakedGlyph& Glyph(char32_t code) const;
    /// What to add to the advance of `first` when `second` follows it.
    float Kerning(const BakedGlyph& first, const BakedGlyph& second) const;

    /// Decodes the field: one channel, 0.5 on the edge, 1 at kSpread inside and 0 at kSpread outside.
    Bitmap LoadPixels() const;

private:
    BakedMetrics metrics;
    std::vector<BakedGlyph> glyphs;
    std::vector<BakedKerning> kerning;
};

}  // namespace spud
