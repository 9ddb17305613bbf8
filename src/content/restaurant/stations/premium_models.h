#pragma once

// The finer things that a video buys. Each takes the place of a plain model, and keeps its working heights.

#include "platform/render/mesh.h"

namespace spud {

MeshRef GoldenVatModel();    ///< without its baskets; body Main, trim Accent
MeshRef MarbleTableModel();  ///< laid for two; runner Main, trim Accent
MeshRef ThroneModel();       ///< faces +z; velvet Main, frame Accent
MeshRef RoyalCarpetModel();  ///< Main
MeshRef FlowerLawnModel();   ///< flowers Main
MeshRef RoseArchModel();     ///< 4 along x and 3.6 high

}  // namespace spud
