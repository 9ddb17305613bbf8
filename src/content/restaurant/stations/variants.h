#pragma once

#include "content/restaurant/stations/stations.h"

// A station with variants keeps its working parts on its root, and has two sets of models beside it.

namespace spud {

/// Readies an empty station to be built with both sets.
Station WithVariants(Station station, const RestaurantParts& parts);

// Each gives a built station its two colours, and takes the pictures for the panel.

void OfferFryerVariants(const Station& station);
void OfferTableVariants(const Station& station);
void OfferGardenTableVariants(const Station& station);

}  // namespace spud
