#pragma once

#include "economy/shop_item_types.h"
#include "platform/render/sprite.h"

namespace spud {

struct GameData;

inline constexpr float kShopPlatformTop = 0.5f;  ///< metres above the stage

struct ShopPreview {
    Object& root;  ///< starts hidden
    Sprite portrait;
};

/// The shop's showroom, far from any track. While it is active the view cuts to it, and shows the platform in
/// the upper half of the screen.
Object& AddShopStage(Object& parent);
/// Stands an item on the platform.
ShopPreview AddShopPreview(Object& stage, const GameData& data, ShopItemTypes::Types type, int index);

}  // namespace spud
