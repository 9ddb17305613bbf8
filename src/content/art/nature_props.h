#pragma once

// Plants and land. Each stands on y = 0. Where a comment names Main or Accent, the material or
// MeshBuilder::Add(model, main, accent) gives that colour.

#include "platform/render/mesh.h"

namespace spud {

MeshRef RoundTreeModel();  ///< 4.5 high; leaves Main
MeshRef FruitTreeModel();  ///< 3.5 high; leaves Main, fruit Accent
MeshRef PoplarModel();     ///< 5.5 high; leaves Main
MeshRef PineModel();       ///< 5 high; needles Main, with Accent lying on them
MeshRef PalmModel();       ///< 5 high; leaves Main
MeshRef CactusModel();     ///< 3.4 high; Main
MeshRef BushModel();       ///< 1.2 high; Main
MeshRef TuftModel();       ///< 0.8 high, a spray of leaves; Main
MeshRef FlowerModel();     ///< 0.6 high; petals Main
MeshRef RockModel();       ///< 1.5 across; Main
MeshRef HillModel();       ///< 2 across and 1 high, to be scaled; Main
MeshRef MesaModel();       ///< 6 across and 6 high; layers of Main and Accent
MeshRef CloudModel();      ///< 7 across; Main

}  // namespace spud
