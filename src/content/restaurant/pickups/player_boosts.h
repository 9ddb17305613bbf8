#pragma once

#include "platform/render/portraits.h"

namespace spud {

struct RestaurantParts;

/// The player's child "RVs", and a countdown with each picture on the HUD.
void AddPlayerBoosts(RestaurantParts& parts, Sprite hoverboard, Sprite glove);

}  // namespace spud
