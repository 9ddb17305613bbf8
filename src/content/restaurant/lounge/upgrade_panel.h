#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The upgrade desk's panel, closed, and its manager in the registry.
void AddUpgradePanel(RestaurantParts& parts);

}  // namespace spud
