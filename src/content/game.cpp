#include "content/game.h"

#include "content/runner/scenery.h"
#include "content/shell/boot_scene.h"
#include "content/shell/services_scene.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

void BuildOpenGround(Scene& scene) {
    Object& camera = scene.Add("Main Camera", {0, 12, -13});
    camera.SetLocalEulerAngles({25, 0, 0});
    camera.Add<Camera>();
    AddScenery(scene, Theme::Farm, 100, 1);
}

SceneList MakeScenes() {
    SceneList scenes;
    scenes.buildOrder.push_back({"Boot", BuildBootScene});
    scenes.buildOrder.push_back({std::string(kServicesSceneName), BuildServicesScene});
    scenes.buildOrder.push_back({"Restaurant", BuildOpenGround});
    scenes.buildOrder.push_back({"Level1", BuildOpenGround});
    scenes.byNameOnly.push_back({std::string(kBonusSceneName), BuildOpenGround});
    return scenes;
}

}  // namespace

void StartGame() {
    Scenes().SetScenes(MakeScenes());
    Scenes().Load(0);
    Scenes().FinishFrame();
}

}  // namespace spud
