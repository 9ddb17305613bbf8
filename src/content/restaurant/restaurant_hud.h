#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The stick with its hint, the money counter with both wallets, the settings and the play button.
void AddRestaurantHud(RestaurantParts& parts);

}  // namespace spud
