/*
 * Deactivates its object on creation if the remote value is 1; without a remote config manager the
 * object is left alone.
 */
#include "shell/open_object_ab_test.h"

#include "platform/scene/object.h"
#include "services/remote_config_manager.h"

namespace spud {

void OpenObject_ABTest::Created() {
    const Ref<RemoteConfigManager> remote = RemoteConfigManager::Instance();
    if (remote && remote->GetValue() == 1) Owner().SetActive(false);
}

}  // namespace spud
