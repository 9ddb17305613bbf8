#pragma once

#include <vector>

#include "platform/navigation/nav_backend.h"

namespace spud {

/// The plan's navigation mesh as one Detour tile, lying at height 0. Empty when nothing is walkable.
std::vector<unsigned char> BakeNavTile(const FloorPlan& plan);

}  // namespace spud
