/*
 * Checks that an object carrying the A/B component stays active for group 1 until a
 * RemoteConfigManager with isTestDeploy set exists, and that from then on it is inactive for group
 * 1 but still active for group 0.
 */
#include "shell/open_object_ab_test.h"

#include "platform/storage/store.h"
#include "services/remote_config_manager.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using GroupOnlyObjectTest = RuntimeTest;

TEST_F(GroupOnlyObjectTest, HidesOnlyFromGroupBAndOnlyOnceTheSwitchExists) {
    const auto isShownTo = [this](int group) {
        Prefs().SetInt(kAbGroupKey, group);
        return NewObject().Add<OpenObject_ABTest>().Owner().IsActive();
    };
    EXPECT_TRUE(isShownTo(1));
    NewObject().Add<RemoteConfigManager>().isTestDeploy = true;
    EXPECT_TRUE(isShownTo(0));
    EXPECT_FALSE(isShownTo(1));
}

}  // namespace
}  // namespace spud
