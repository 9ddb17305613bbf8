/*
 * Turns the loaded data into a list of scene builders and starts the first scene. The data is read
 * once into a shared constant object, and the builders that use it capture the pointer, so a scene
 * built later reads the same values. The list has to be handed over before a scene can be loaded
 * by its number.
 */
#include "content/game.h"

#include "content/game_data.h"
#include "content/restaurant/restaurant_scene.h"
#include "content/runner/level_scene.h"
#include "content/shell/boot_scene.h"
#include "content/shell/services_scene.h"
#include "content/shell/video_spot.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "shell/boot_game.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

/// Each builder holds a share of the data, which thus lasts as long as the scenes do.
SceneList MakeScenes(const std::shared_ptr<const GameData>& data) {
    SceneList scenes;
    scenes.buildOrder.push_back({"Boot", [lines = ReadLoadingLines()](Scene& s) { BuildBootScene(s, lines); }});
    scenes.buildOrder.push_back(
        {std::string(kServicesSceneName), [data](Scene& s) { BuildServicesScene(s, *data); }});
    scenes.buildOrder.push_back({"Restaurant", [data](Scene& s) { BuildRestaurantScene(s, *data); }});
    // The levels follow Boot, the services scene and Restaurant, so levels[0] is named "Level1"
    // and has index 3 in buildOrder.
    for (size_t i = 0; i < data->levels.size(); ++i) {
        scenes.buildOrder.push_back({"Level" + std::to_string(i + 1),
                                     [data, i](Scene& s) { BuildLevelScene(s, data->levels[i], *data); }});
    }
    scenes.byNameOnly.push_back(
        {std::string(kBonusSceneName), [data](Scene& s) { BuildBonusScene(s, *data); }});
    return scenes;
}

}  // namespace

void StartGame() {
    Videos().spot = BuildVideoSpot;
    // The data is loaded before SetScenes runs, so a DataError leaves the scene list as it was.
    Scenes().SetScenes(MakeScenes(std::make_shared<const GameData>(GameData::Load())));
    Scenes().Load(0);
    Scenes().FinishFrame();
}

}  // namespace spud
