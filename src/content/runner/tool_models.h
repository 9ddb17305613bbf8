#pragma once

#include "economy/shop_item_types.h"

namespace spud {

inline constexpr int kToolSkinCount = 3;

/// Adds the moving look of a peeler, cutter or fryer under `parent`: about 5 wide and 5 high, standing on y = 0
/// and facing -z.
void AddToolLook(Object& parent, ShopItemTypes::Types tool, int skin);

/// The same made to measure, about the middle of its floor. Only a fryer has a length. Its icon is the child
/// "Sign".
void AddToolLook(Object& parent, ShopItemTypes::Types tool, int skin, float width, float length);

}  // namespace spud
