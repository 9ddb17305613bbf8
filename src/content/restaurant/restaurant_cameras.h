#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The main camera, and the shots of the three zones, which follow the player.
void AddRestaurantCameras(RestaurantParts& parts);

}  // namespace spud
