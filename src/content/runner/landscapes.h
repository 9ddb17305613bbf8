#pragma once

#include <vector>

#include "content/runner/scenery.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace spud {

inline constexpr float kPlotLength = 24;

/// All that makes a theme look the way it does.
struct Landscape {
    Color skyTop, horizon, sunlight, skylight;
    Color ground;
    /// Dressed pieces of land for the right of the track: from x = 6 outwards, and kPlotLength along z about
    /// the origin. A view holds 16 and shadows of 6, so each has about 1,000 triangles to spend.
    std::vector<MeshRef> plots;
    std::vector<MeshRef> mirroredPlots;  ///< the same for the left
    MeshRef backdrop;                    ///< a far shape, about 30 across
};

/// Built when asked for. The answer stays good until another theme is asked for.
const Landscape& LandscapeOf(Theme theme);

}  // namespace spud
