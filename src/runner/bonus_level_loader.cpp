/*
 * Keeps an index into a list of level templates in the preferences and instantiates the one it
 * names on creation. Success advances the index and failure leaves it, so the reloaded scene
 * brings the next level or the same one.
 */
#include "runner/bonus_level_loader.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "shell/scene_names.h"

namespace spud {

void BonusLevelLoader::Created() {
    Singleton::Created();
    Prefs().SetInt(BonusLevelSaveKey, CurrentLevelCount());
    LoadNewLevel();
}

int BonusLevelLoader::CurrentLevelCount() const {
    return Prefs().GetInt(BonusLevelSaveKey, 0, 0, static_cast<int>(bonusLevels.size()) - 1);
}

// `bonusLevels` must not be empty, or at() throws.
void BonusLevelLoader::LoadNewLevel() { Instantiate(bonusLevels.at(CurrentLevelCount())); }

void BonusLevelLoader::IncreaseLevelCount() {
    const int next = CurrentLevelCount() + 1;
    // Wraps round after the last: with three levels, 2 is followed by 0.
    Prefs().SetInt(BonusLevelSaveKey, next < static_cast<int>(bonusLevels.size()) ? next : 0);
}

void BonusLevelLoader::LevelFinishedWithSucces() {
    IncreaseLevelCount();
    Scenes().Load(kBonusSceneName);
}

void BonusLevelLoader::LevelFinishedWithFail() { Scenes().Load(kBonusSceneName); }

}  // namespace spud
