#pragma once

#include "content/shop/shop_catalog.h"

namespace spud {

/// Sits on a potato that is centred on the origin. There is one on every potato of a level, so each has about
/// 80 triangles. Null for PotatoHat::None.
MeshRef PotatoHatModel(PotatoHat hat);

}  // namespace spud
