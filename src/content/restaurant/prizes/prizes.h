#pragma once

// The restaurant's gifts and offers.

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The wheel of prizes in the yard.
void AddGiftWheel(RestaurantParts& parts);
/// It comes with the counter, so add it after the unlock chain.
void AddTipJar(RestaurantParts& parts);
/// The panel that floats over a half-paid pad.
void AddGemOffer(RestaurantParts& parts);
/// The golden hen in the yard, with her pop-up. She has one gift for each visit.
void AddGoldenHen(RestaurantParts& parts);

}  // namespace spud
