/*
 * The shared reference marks later instances as duplicates, while a repeated call on the kept one
 * changes nothing.
 */
#include "shell/persistent_objects.h"

#include "platform/scene/world.h"

namespace spud {

void DontDestroy::Created() {
    if (obje) {
        if (obje.Get() != this) Destroy(Owner());
        return;
    }
    obje = this;
    KeepAcrossScenes(Owner());
}

}  // namespace spud
