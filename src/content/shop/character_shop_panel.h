#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The restaurant's character shop and the button that opens it. It needs the player and the HUD.
void AddCharacterShop(RestaurantParts& parts);

}  // namespace spud
