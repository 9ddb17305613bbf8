#pragma once

// Buildings and other made things. Each stands on y = 0 and shows its front to a camera looking along +z. Where
// a comment names Main or Accent, the material or MeshBuilder::Add(model, main, accent) gives that colour.

#include "platform/render/mesh.h"

namespace spud {

MeshRef HouseModel();       ///< 4 across and 4.6 high; walls Main, roof Accent
MeshRef ShopModel();        ///< 5 across and 6.4 high; walls Main, awning Accent
MeshRef BarnModel();        ///< 5.5 across and 5.5 high
MeshRef SiloModel();        ///< 7 high
MeshRef WindmillModel();    ///< 10 high
MeshRef LighthouseModel();  ///< 10 high
MeshRef WaterTowerModel();  ///< 7 high
MeshRef FenceModel();       ///< 3 along z, its post at the origin; Main
MeshRef LampPostModel();    ///< 3.8 high
MeshRef HayBaleModel();     ///< 1.4 high
MeshRef ParkedCarModel();   ///< 3 along z; Main
MeshRef ParasolModel();     ///< 2.5 high, with a towel; Main
MeshRef SailboatModel();    ///< 4 along x; hull and jib Main
MeshRef BalloonModel();     ///< 6 high; stripes of Main and Accent
MeshRef SnowmanModel();     ///< 3.2 high
MeshRef CandyCaneModel();   ///< 4 high; stripes Main
MeshRef LollipopModel();    ///< 4.2 high; stripes Main

}  // namespace spud
