/*
 * Bakes a font into a sheet of signed distance fields and an index of metrics, glyphs and kerning.
 * DrawGlyph renders a character eight times too large with blank room around it, EdgeOf finds
 * where its outline runs, and DistanceField measures from there at the final size. Glyphs and
 * fields grow together, so one index serves both when the packed areas are copied into the glyphs.
 * That must happen before the index is written.
 */
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "bake/bake.h"
#include "bake/sheet.h"

namespace spud {
namespace {

constexpr int kFieldEm = 48;    ///< pixels of the field to one font size
constexpr int kOversample = 8;  ///< pixels of the large bitmap to one of the field
constexpr int kReach = static_cast<int>(kBakedSpread * kFieldEm);
constexpr int kSheetSide = 1024;

struct Point {
    float x, y;
};

/// Where the outline passes between the centres of two neighbouring pixels.
std::vector<Point> EdgeOf(const Picture& coverage) {
    std::vector<Point> edge;
    const auto cross = [&](int x, int y, int dx, int dy) {
        // Half coverage lies between two byte values, so neither side can be zero and the division
        // below is sound. Between 200 and 50 the sides are 72.5 and -77.5, and the outline passes
        // at 72.5 / 150 = 0.48 of the way.
        const float from = *coverage.At(x, y) - 127.5f;
        const float to = *coverage.At(x + dx, y + dy) - 127.5f;
        if (from * to > 0) return;
        const float share = from / (from - to);
        edge.push_back({x + 0.5f + dx * share, y + 0.5f + dy * share});
    };
    for (int y = 0; y + 1 < coverage.height; ++y) {
        for (int x = 0; x + 1 < coverage.width; ++x) {
            cross(x, y, 1, 0);
            cross(x, y, 0, 1);
        }
    }
    return edge;
}

float DistanceTo(const std::vector<Point>& edge, Point from) {
    // A character without ink, such as the space, has no edge. The distance then stays infinite,
    // and the clamp in DistanceField turns it into 0, fully outside.
    float nearest = INFINITY;
    for (const Point& p : edge) {
        nearest = std::min(nearest, (p.x - from.x) * (p.x - from.x) + (p.y - from.y) * (p.y - from.y));
    }
    return std::sqrt(nearest);
}

/// stb's own distance field garbles cubic outlines, so ours is measured on a large bitmap.
Picture DistanceField(const Picture& coverage) {
    const std::vector<Point> edge = EdgeOf(coverage);
    Picture field(coverage.width / kOversample, coverage.height / kOversample, 1);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Eight pixels have no middle one, so this takes the one just past it: field pixel 3
            // reads large pixel 28. Measuring from that pixel's own centre, 28.5, makes sign and
            // distance belong to the same spot.
            const int largeX = x * kOversample + kOversample / 2;
            const int largeY = y * kOversample + kOversample / 2;
            const float distance = DistanceTo(edge, {largeX + 0.5f, largeY + 0.5f}) / (kReach * kOversample);
            // The outline comes out as 128, the full reach inwards as 255 and outwards as 0; half
            // the reach outwards gives 128 - 63.75, stored as 64.
            const float inward = *coverage.At(largeX, largeY) > 127 ? distance : -distance;
            *field.At(x, y) = static_cast<uint8_t>(std::clamp(128 + 127.5f * inward, 0.0f, 255.0f));
        }
    }
    return field;
}

/// Fills in all of `glyph` but its place on the sheet.
Picture DrawGlyph(const stbtt_fontinfo& font, int code, BakedGlyph& glyph) {
    const float toEm = stbtt_ScaleForMappingEmToPixels(&font, 1);
    const float scale = toEm * kFieldEm * kOversample;
    int advance = 0, left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetCodepointHMetrics(&font, code, &advance, nullptr);
    stbtt_GetCodepointBitmapBox(&font, code, scale, scale, &left, &top, &right, &bottom);

    const int margin = kReach * kOversample;
    // Rounds up to whole field pixels, 13 to 16, so that DistanceField's division drops no row or
    // column. The margin leaves room for the field to fade out.
    const auto padded = [&](int side) {
        return (side + kOversample - 1) / kOversample * kOversample + 2 * margin;
    };
    Picture coverage(padded(right - left), padded(bottom - top), 1);
    stbtt_MakeCodepointBitmap(&font, coverage.At(margin, margin), right - left, bottom - top, coverage.width,
                              scale, scale, code);

    const auto em = [](int pixels) { return static_cast<float>(pixels) / (kFieldEm * kOversample); };
    glyph.code = code;
    glyph.advance = advance * toEm;
    // Bitmap rows count downwards from the baseline and the box counts upwards, hence the changed
    // signs: a top of -192 puts the upper edge half an em up, plus the margin. The box spans the
    // padding too, because the area on the sheet does.
    glyph.box = {em(left - margin), em(margin - top - coverage.height), em(left - margin + coverage.width),
                 em(margin - top)};
    return DistanceField(coverage);
}

std::vector<BakedKerning> KerningOf(const stbtt_fontinfo& font, const std::vector<BakedGlyph>& glyphs) {
    const float toEm = stbtt_ScaleForMappingEmToPixels(&font, 1);
    std::vector<BakedKerning> pairs;
    for (const BakedGlyph& first : glyphs) {
        // Both orders of a pair are asked for, since "AV" and "VA" may differ.
        for (const BakedGlyph& second : glyphs) {
            const int shift = stbtt_GetCodepointKernAdvance(&font, first.code, second.code);
            if (shift != 0) pairs.push_back({KerningKey(first.code, second.code), shift * toEm});
        }
    }
    return pairs;
}

BakedMetrics MetricsOf(const stbtt_fontinfo& font) {
    int top = 0;
    stbtt_GetCodepointBox(&font, 'H', nullptr, nullptr, nullptr, &top);
    return {.capHeight = top * stbtt_ScaleForMappingEmToPixels(&font, 1)};
}

}  // namespace

void BakeTypeface(const std::string& fontFile, const std::string& outFolder) {
    // The font info keeps pointing into these bytes, so they must outlive it.
    const std::string data = ReadFile(fontFile);
    stbtt_fontinfo font;
    if (!stbtt_InitFont(&font, reinterpret_cast<const uint8_t*>(data.data()), 0)) {
        throw std::runtime_error(fontFile + ": is not a font");
    }

    std::vector<BakedGlyph> glyphs;
    std::vector<Picture> fields;
    for (int code = ' '; code <= 0xFFFF; ++code) {
        if (stbtt_FindGlyphIndex(&font, code)) fields.push_back(DrawGlyph(font, code, glyphs.emplace_back()));
    }
    // One pixel of margin is enough here, as each field already carries its own blank reach.
    const std::optional<Sheet> sheet = PackSheet(fields, kSheetSide, kSheetSide, 1);
    if (!sheet) throw std::runtime_error(fontFile + ": has too many characters");
    for (size_t i = 0; i < glyphs.size(); ++i) glyphs[i].uv = sheet->areas[i];

    WritePng(outFolder + "/typeface.png", sheet->picture, Values::Smooth);
    WriteFile(outFolder + "/typeface.index", WriteTable(std::vector{MetricsOf(font)}) + WriteTable(glyphs) +
                                                 WriteTable(KerningOf(font, glyphs)));
}

}  // namespace spud
