#include "shell/persistent_objects.h"

#include "platform/scene/world.h"

namespace spud {

void DontDestroy::Created() {
    if (obje) return Destroy(Owner());
    obje = this;
    KeepAcrossScenes(Owner());
}

}  // namespace spud
