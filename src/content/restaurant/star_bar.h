#pragma once

namespace spud {

struct RestaurantParts;

/// The star level at the top of the screen, and the stars that fly to it. It must be built before the pads.
void AddStarBar(RestaurantParts& parts);

}  // namespace spud
