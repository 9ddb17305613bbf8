#include "content/game_data.h"

namespace spud {

GameData GameData::Load() {
    GameData data;
    return data;
}

}  // namespace spud
