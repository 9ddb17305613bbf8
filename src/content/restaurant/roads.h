#pragma once

namespace spud {

struct RestaurantParts;

/// Adds the street's traffic, and the spawner of the drive-thru's cars, switched off until that opens.
void AddCars(RestaurantParts& parts);

}  // namespace spud
