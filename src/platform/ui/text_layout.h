#pragma once

#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace spud {

/// Everything but the words that decides where glyphs go. Text says what the fields mean.
struct TextStyle {
    Rect rect;
    float fontSize = 0;
    Vec2 alignment{0, 0};
    float outlineWidth = 0;
    bool autoSize = false;
    bool wrap = false;

    bool operator==(const TextStyle&) const = default;
};

struct PlacedGlyph {
    Rect rect;
    Rect uv;
};

/// A text broken into lines and placed in a rectangle. A line is one font size high, with its capitals in the
/// middle, so that a label looks centred on its button.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    Rect bounds;
    float fontSize = 0;

    void Arrange(std::string_view text, const TextStyle& style);
};

/// The length in bytes of the first character of UTF-8 text that is not empty.
size_t FirstCharacterSize(std::string_view text);

}  // namespace spud
