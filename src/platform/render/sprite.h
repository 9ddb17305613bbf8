#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace spud {

enum class SpritePage : uint8_t {
    None,
    Atlas,      ///< baked from assets/sprites
    Portraits,  ///< pictures of models, drawn by the renderer when first shown
};

/// A picture, as a plain value. The default one is no picture, which draws as solid colour.
struct Sprite {
    SpritePage page = SpritePage::None;
    Rect uv;            ///< `min` belongs to the picture's lower left corner, `max` to its upper right
    Vec2 size{0, 0};    ///< as drawn, in reference pixels
    Vec4 border{0.0f};  ///< for slicing: left, bottom, right, top, in reference pixels

    explicit operator bool() const { return page != SpritePage::None; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace spud
