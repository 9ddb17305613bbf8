/*
 * Keeps the player's progress as a scene build index in the preferences and loads the matching
 * scene after a title delay. The stored index may run past the last scene; ChooseScene folds it
 * back for loading without storing the result, so the level number goes on counting.
 */
#include "runner/level_manager.h"

#include "platform/scene/scene_manager.h"
#include "platform/services/analytics.h"
#include "platform/storage/store.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

constexpr std::string_view kLevelKey = "Level_V102";
constexpr float kTitleTime = 4;  // seconds from the services scene to the first level

}  // namespace

int LM::StoredIndex() { return Prefs().GetInt(kLevelKey, 0, 0, kMaxLevelIndex); }

void LM::StoreIndex(int index) { Prefs().SetInt(kLevelKey, index); }

void LM::Created() {
    Singleton::Created();
    KeepAcrossScenes(Owner());
    Analytics().Initialize();
    Run(LLevel(kTitleTime));
}

Sequence LM::LLevel(float second) {
    lv = ChooseScene();
    co_await Seconds(second);
    Scenes().Load(lv);
}

int LM::CurrentLevelNormal() const { return StoredIndex() - kFirstLevelBuildIndex + 1; }

int LM::ChooseScene() {
    // An index below the restaurant's, such as the default 0, is replaced by the first level's.
    if (StoredIndex() < kRestaurantBuildIndex) StoreIndex(kFirstLevelBuildIndex);
    const int stored = StoredIndex();
    const int sceneCount = Scenes().BuildOrderCount();
    if (stored < sceneCount) return stored;
    // Repeats the levels but not the scenes before them. If the first level were 3 of 10 scenes, a
    // stored 12 would give 3 + 9 % 7 = 5.
    return kFirstLevelBuildIndex + (stored - kFirstLevelBuildIndex) % (sceneCount - kFirstLevelBuildIndex);
}

}  // namespace spud
