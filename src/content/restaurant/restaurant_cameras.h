#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The main camera, and the shots of the three zones, which follow the player.
void AddRestaurantCameras(RestaurantParts& parts);
/// A still shot of an unturned subject, from the player's angle. It is hidden, and takes the view when shown.
Object& AddCloseUp(const RestaurantParts& parts, Object& subject);

}  // namespace spud
