#pragma once

// Pieces of the full-screen pictures that carry the brand.

#include "content/ui/pictures.h"

namespace spud {

/// Covers its parent with a colour, lit by turning rays and twinkles round a point `focusY` above the middle.
Object& AddBackdrop(Object& parent, Color color, float focusY);
/// The game's name, gently rocking, with its middle at `position` from `anchor`.
Object& AddLogo(Object& parent, Vec2 anchor, Vec2 position, float width);

}  // namespace spud
