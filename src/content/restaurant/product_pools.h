#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The pools of buckets, dirty buckets, packages, gems and footprints. Each product stands on y = 0.
void AddProductPools(RestaurantParts& parts);

}  // namespace spud
