#include "platform/ui/text_layout.h"

#include <algorithm>

#include "platform/render/typeface.h"

namespace spud {

namespace {

constexpr float kLinePitch = 1.2f;      ///< font sizes from one baseline to the next
constexpr float kShrinkStep = 0.95f;    ///< how wrapped text is tried smaller
constexpr float kSmallestShare = 0.1f;  ///< of the font size; below it, wrapping is not tried again

char32_t TakeCharacter(std::string_view& text) {
    const size_t size = FirstCharacterSize(text);
    char32_t code = static_cast<uint8_t>(text[0]) & (size == 1 ? 0xFF : 0xFF >> std::min<size_t>(size + 1, 8));
    for (size_t i = 1; i < size; ++i) code = code << 6 | (text[i] & 0x3F);
    text.remove_prefix(size);
    return code;
}

/// Calls `visit(glyph, pen)` along a line, and answers with its width. Both are in font sizes.
template <class Visit>
float WalkLine(std::string_view line, Visit&& visit) {
    const Typeface& typeface = Typeface::Current();
    const BakedGlyph* previous = nullptr;
    float pen = 0;
    while (!line.empty()) {
        const BakedGlyph& glyph = typeface.Glyph(TakeCharacter(line));
        if (previous) pen += typeface.Kerning(*previous, glyph);
        visit(glyph, pen);
        pen += glyph.advance;
        previous = &glyph;
    }
    return pen;
}

float WidthOf(std::string_view line) {
    return WalkLine(line, [](const BakedGlyph&, float) {});
}

/// As many words as fit on the first line, and at least one.
std::string_view FirstLine(std::string_view text, float maxWidth) {
    std::string_view line = text.substr(0, text.find('\n'));
    while (WidthOf(line) > maxWidth) {
        const size_t space = line.rfind(' ');
        if (space == std::string_view::npos) break;
        line = line.substr(0, space);
    }
    return line;
}

template <class Visit>
void ForEachLine(std::string_view text, float maxWidth, Visit&& visit) {
    for (size_t start = 0; start <= text.size();) {
        const std::string_view line = FirstLine(text.substr(start), maxWidth);
        visit(line);
        start += line.size() + 1;
    }
}

/// In font sizes.
float WrapWidth(const TextStyle& style, float fontSize) {
    return style.wrap ? style.rect.Size().x / fontSize - 2 * style.outlineWidth : kInfinity;
}

/// In font sizes, with the outline at both sides.
Vec2 BlockSize(std::string_view text, float wrapWidth, float outlineWidth) {
    Vec2 size{0, 1 - kLinePitch};
    ForEachLine(text, wrapWidth, [&](std::string_view line) {
        size = {std::max(size.x, WidthOf(line) + 2 * outlineWidth), size.y + kLinePitch};
    });
    return size;
}

float FontSizeThatFits(std::string_view text, const TextStyle& style) {
    const Vec2 room = style.rect.Size();
    if (!style.autoSize || room.x <= 0 || room.y <= 0) return style.fontSize;
    // Smaller text wraps into fewer lines, so the best size has to be searched for.
    for (float size = style.fontSize;; size *= kShrinkStep) {
        const Vec2 block = BlockSize(text, WrapWidth(style, size), style.outlineWidth);
        const float fitting = std::min(block.x > 0 ? room.x / block.x : size, room.y / block.y);
        if (fitting >= size) return size;
        if (!style.wrap || size < style.fontSize * kSmallestShare) return fitting;
    }
}

}  // namespace

void TextLayout::Arrange(std::string_view text, const TextStyle& style) {
    fontSize = FontSizeThatFits(text, style);
    const float wrapWidth = WrapWidth(style, fontSize);
    const Vec2 size = BlockSize(text, wrapWidth, style.outlineWidth) * fontSize;
    bounds.min = style.rect.min + (style.rect.Size() - size) * style.alignment;
    bounds.max = bounds.min + size;

    glyphs.clear();
    const float outline = style.outlineWidth * fontSize;
    float baseline = bounds.max.y - (1 + Typeface::Current().CapHeight()) * 0.5f * fontSize;
    ForEachLine(text, wrapWidth, [&](std::string_view line) {
        const float slack = size.x - 2 * outline - WidthOf(line) * fontSize;
        const float left = bounds.min.x + outline + slack * style.alignment.x;
        WalkLine(line, [&](const BakedGlyph& glyph, float pen) {
            if (glyph.code == ' ') return;
            const Vec2 origin{left + pen * fontSize, baseline};
            const Rect box = ToRect(glyph.box);
            glyphs.push_back({{origin + box.min * fontSize, origin + box.max * fontSize}, ToRect(glyph.uv)});
        });
        baseline -= kLinePitch * fontSize;
    });
}

size_t FirstCharacterSize(std::string_view text) {
    size_t size = 1;
    while (size < text.size() && (text[size] & 0xC0) == 0x80) ++size;
    return size;
}

}  // namespace spud
