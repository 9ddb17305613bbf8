#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// Gives a carrier its two stack points, and answers with its hidden "MAX" label. `metre` is in its own units.
Object& AddStackPoints(Object& carrier, float metre);

/// The player at the door, and its entries in the registry.
void AddRestaurantPlayer(RestaurantParts& parts);

}  // namespace spud
