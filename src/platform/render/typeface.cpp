/*
 * Loads the font's metrics, glyphs and kerning, and looks the latter two up by binary search, so
 * both tables must be sorted.
 */
#include "platform/render/typeface.h"

#include <algorithm>

#include "platform/core/assets.h"

namespace spud {

Typeface::Typeface() {
    const std::string index = Assets().ReadBaked("typeface.index");
    std::string_view bytes = index;
    // The three tables are read in the order they lie in the file.
    metrics = ReadTable<BakedMetrics>(bytes).at(0);
    glyphs = ReadTable<BakedGlyph>(bytes);
    kerning = ReadTable<BakedKerning>(bytes);
}

const BakedGlyph& Typeface::Glyph(char32_t code) const {
    const auto found = std::partition_point(glyphs.begin(), glyphs.end(),
                                            [code](const BakedGlyph& glyph) { return glyph.code < code; });
    // An unknown character shows as a question mark, found by position: glyphs must start at the
    // space and have no gap up to it.
    return found != glyphs.end() && found->code == code ? *found : glyphs.at('?' - ' ');
}

float Typeface::Kerning(const BakedGlyph& first, const BakedGlyph& second) const {
    const uint32_t key = KerningKey(first.code, second.code);
    const auto found = std::partition_point(kerning.begin(), kerning.end(),
                                            [key](const BakedKerning& pair) { return pair.key < key; });
    // A pair that is not listed needs no shift.
    return found != kerning.end() && found->key == key ? found->shift : 0;
}

Bitmap Typeface::LoadPixels() const { return LoadBakedBitmap("typeface.png"); }

}  // namespace spud
