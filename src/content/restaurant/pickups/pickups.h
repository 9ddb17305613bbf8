#pragma once

namespace spud {

struct RestaurantParts;

/// The pickups' spawner, the pads' money bags, and the player's boosts with their countdowns. After all pads.
void AddPickups(RestaurantParts& parts);

}  // namespace spud
