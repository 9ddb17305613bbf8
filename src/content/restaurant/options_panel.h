#pragma once

namespace spud {

struct RestaurantParts;

/// The panel of the pads with variants. It keeps to the foot of the screen, below the thing on show.
void AddOptionsPanel(RestaurantParts& parts);

}  // namespace spud
