#pragma once

#include "bake/sheet.h"

namespace spud {

/// A picture with one byte to a pixel, which picks its colour from the palette.
struct IndexedPicture {
    Picture indices;
    std::vector<BakedColor> palette;
};

/// Reduces an RGBA picture to as few colours, up to 256, as leave it looking the same. Clear pixels stay
/// clear, and are index 0.
IndexedPicture ReduceColors(const Picture& picture);

}  // namespace spud
