#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// Furnishes the lounge: the upgrade desk with its panel, the speed pad, the play corner and the ball shelf.
void FurnishLounge(RestaurantParts& parts);
/// The gems that lie about the grounds at each visit.
void AddLooseGems(RestaurantParts& parts);

}  // namespace spud
