#pragma once

#include "platform/core/color.h"
#include "platform/render/sprite.h"

namespace spud {

/// How a mesh looks. A plain value: differing materials cost no extra draw call.
struct Material {
    Color color = kWhite;  ///< for vertices of Tint::Main; its alpha, below 1, makes the whole mesh see-through
    Color accent = kWhite;  ///< for vertices of Tint::Accent
    float gloss = 0.25f;    ///< 0 chalk .. 1 polished metal
    float glow = 0;         ///< 0 lit by the sun .. 1 shows its own colour whatever the light
    Sprite picture;         ///< optional; multiplies the colour, and its clear parts are see-through

    bool operator==(const Material&) const = default;
};

}  // namespace spud
