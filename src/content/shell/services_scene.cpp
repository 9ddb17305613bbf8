/*
 * Fills the scene that holds the game's lasting services: they hang on one "Services" object,
 * while the console, title picture and loading curtain are added to the scene itself.
 */
#include "content/shell/services_scene.h"

#include "content/shell/console_panel.h"
#include "content/shell/loading_curtain.h"
#include "content/shell/outside_services.h"
#include "content/shell/sound_services.h"
#include "content/shell/title_picture.h"
#include "content/shop/runner_services.h"
#include "platform/scene/world.h"
#include "runner/level_manager.h"
#include "shell/persistent_objects.h"

namespace spud {

void BuildServicesScene(Scene& scene, const GameData& data) {
    Object& services = scene.Add("Services");
    // Placed on the root, so that the children survive scene loads with it.
    services.Add<DontDestroy>();
    services.Add<SplashComponents>();
    services.AddChild("LevelManager").Add<LM>();
    AddSoundService(services);
    AddOutsideServices(services);
    AddRunnerServices(services, data);

    AddDeveloperConsole(scene);
    AddTitlePicture(scene);
    AddLoadingCurtain(scene);
}

}  // namespace spud
