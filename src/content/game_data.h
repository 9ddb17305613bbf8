#pragma once

#include "content/runner/wheel_data.h"
#include "content/shop/shop_catalog.h"

namespace spud {

/// All that is read from assets/ when the game starts. It lives as long as the engine's scenes, so templates
/// may refer to it.
struct GameData {
    WheelData wheel;
    ShopCatalog shop;

    /// Throws a DataError for a bad file.
    static GameData Load();
};

}  // namespace spud
