#pragma once

namespace spud {

struct RestaurantParts;

/// Adds the spawner of the VIPs with their red carpet, switched off until the counter opens.
void AddVips(RestaurantParts& parts);

}  // namespace spud
