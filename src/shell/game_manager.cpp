/*
 * Ends leftover tweens when the manager is created, and appends its scene type's name to a word to
 * build per-scene keys.
 */
#include "shell/game_manager.h"

#include <array>

#include "platform/tween/tween.h"

namespace spud {

void GameManager::Created() {
    Singleton::Created();
    Tween::KillAll();
}

std::string GameManager::SceneType() const {
    // Indexed by the enum's value, so the names must stay in the order of SceneTypes.
    constexpr std::array kNames{"ChickenRestaurant"};
    return kNames[static_cast<size_t>(sceneType)];
}

std::string PerSceneKey(std::string_view word) {
    return std::string(word) + GameManager::Instance()->SceneType();
}

}  // namespace spud
