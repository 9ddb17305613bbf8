#pragma once

#include "economy/shop_item_types.h"
#include "platform/core/color.h"

namespace spud {

class BuyableItem;
struct GameData;

/// Adds an item's card in its place in `grid`, whose parent is the section. Potatoes are tiles, three abreast;
/// tools are rows. The item still lacks its picture and its preview.
BuyableItem& AddShopCard(Object& grid, const GameData& data, ShopItemTypes::Types type, int index, Color tint);

}  // namespace spud
