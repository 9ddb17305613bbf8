#pragma once

namespace spud {

struct RestaurantBuilding;
struct RestaurantParts;

/// Adds every buy pad of assets/restaurant/unlock_chain.toml, with what it sells.
void AddUnlockChain(RestaurantParts& parts, const RestaurantBuilding& building);

}  // namespace spud
