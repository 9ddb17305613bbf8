#pragma once

// What stands at the end of a track. Each shows its front to a camera looking along +z.

#include "platform/render/mesh.h"

namespace spud {

inline constexpr float kArchBannerHeight = 7;  ///< of its middle
inline constexpr float kCounterHeight = 1.3f;

/// The chequered line on the floor, and the posts of its banner.
MeshRef FinishArchModel();
/// Centred on the origin and 0.5 thick, with room for a word.
MeshRef FinishBannerModel();
/// The spot that a cup stands on; Main.
MeshRef CoasterModel();
/// The counter for the till, centred on the origin, and the stall behind it.
MeshRef StallModel();
/// A gloved hand with a fan of bills, its arm reaching in from +x.
MeshRef PayingHandModel();
MeshRef PennantModel();

}  // namespace spud
