#pragma once

#include "content/restaurant/restaurant_parts.h"

namespace spud {

/// The objects that a task board expects, without the board: its button at the left of `hud`, and its panel.
Object& AddTaskWidgets(Object& hud);
/// Needs the HUD, and comes before everything that reports to the board.
void AddTaskBoard(RestaurantParts& parts);

}  // namespace spud
