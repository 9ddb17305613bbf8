#pragma once

namespace spud {

struct RestaurantParts;

/// Adds the workers of assets/restaurant/staff.toml and all upgrade pads, and hangs them on the unlock chain.
void AddStaffAndUpgrades(RestaurantParts& parts);

}  // namespace spud
