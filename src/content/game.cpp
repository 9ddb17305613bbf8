#include "content/game.h"

#include "content/runner/scenery.h"
#include "content/shell/boot_scene.h"
#include "content/shell/loading_curtain.h"
#include "content/shell/services_scene.h"
#include "content/shell/video_spot.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "shell/boot_game.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

void BuildOpenGround(Scene& scene) {
    Object& camera = scene.Add("Main Camera", {0, 12, -13});
    camera.SetLocalEulerAngles({25, 0, 0});
    camera.Add<Camera>();
    AddScenery(scene, Theme::Farm, 100, 1);
    AddLoadingCurtain(scene);
}

SceneList MakeScenes() {
    SceneList scenes;
    scenes.buildOrder.push_back({"Boot", [lines = ReadLoadingLines()](Scene& s) { BuildBootScene(s, lines); }});
    scenes.buildOrder.push_back({std::string(kServicesSceneName), BuildServicesScene});
    scenes.buildOrder.push_back({"Restaurant", BuildOpenGround});
    scenes.buildOrder.push_back({"Level1", BuildOpenGround});
    scenes.byNameOnly.push_back({std::string(kBonusSceneName), BuildOpenGround});
    return scenes;
}

}  // namespace

void StartGame() {
    Videos().spot = BuildVideoSpot;
    Scenes().SetScenes(MakeScenes());
    Scenes().Load(0);
    Scenes().FinishFrame();
}

}  // namespace spud
