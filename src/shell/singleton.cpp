/*
 * Logs the object's name and then destroys the whole object, so its other components go with the
 * duplicate.
 */
#include "shell/singleton.h"

#include "platform/scene/world.h"

namespace spud {

void RefuseDuplicateSingleton(Component& duplicate) {
    LogError("Multiple singletons found for script " + duplicate.Owner().name);
    Destroy(duplicate.Owner());
}

}  // namespace spud
