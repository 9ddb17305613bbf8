#include "platform/ui/text.h"

#include "platform/ui/painter.h"
#include "platform/ui/widget.h"

namespace spud {

void Text::SetText(std::string_view value) {
    if (value == text) return;
    text = value;
    laidOutWith.reset();
}

float Text::FittedSize() const { return LayoutIn(RectOf(Owner())).fontSize; }

Rect Text::MeasuredRect() const { return LayoutIn(RectOf(Owner())).bounds; }

void Text::Paint(Painter& painter, Rect rect) const {
    const auto paintGlyphs = [&](Color glyphColor, float spread) {
        painter.SetBrush({OverlaySource::Typeface, glyphColor, spread});
        for (const PlacedGlyph& glyph : LayoutIn(rect).glyphs) painter.Quad(glyph.rect, glyph.uv);
    };
    // Outlines lie under the fills and would show through them as mud, so they fade sooner.
    const float fade = color.a * painter.Alpha();
    // All outlines go first, or each would bite into the letter before it.
    if (outlineWidth > 0) paintGlyphs(outline.WithAlpha(outline.a * color.a * fade * fade), outlineWidth);
    paintGlyphs(color, 0);
}

const TextLayout& Text::LayoutIn(Rect rect) const {
    const TextStyle style{rect, fontSize, alignment, outlineWidth, autoSize, wrap};
    if (laidOutWith != style) layout.Arrange(text, style);
    laidOutWith = style;
    return layout;
}

}  // namespace spud
