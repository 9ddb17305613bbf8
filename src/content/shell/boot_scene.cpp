#include "content/shell/boot_scene.h"

#include "platform/scene/world.h"
#include "platform/ui/image.h"
#include "shell/boot_game.h"

namespace spud {

void BuildBootScene(Scene& scene) {
    Object& boot = scene.Add("Boot");
    boot.Add<BootGame>().loadingBar = boot.Add<Image>();
}

}  // namespace spud
