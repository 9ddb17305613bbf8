#include "content/game_data.h"

namespace spud {

GameData GameData::Load() {
    GameData data;
    data.shop = ShopCatalog::Load();
    return data;
}

}  // namespace spud
