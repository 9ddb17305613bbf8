#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The two windows that open by themselves as the player comes in: the login calendar, then the offline
/// earnings.
void AddWelcomeWindows(RestaurantParts& parts);

}  // namespace spud
