/*
 * Copies the remote "ab_key" into a stored preference and answers from that preference. The copy
 * is made on each remote update and again on a read once the remote values are ready, so until
 * then the last stored group holds. A test deploy skips both copies.
 */
#include "services/remote_config_manager.h"

#include "platform/scene/world.h"
#include "platform/services/analytics.h"
#include "platform/storage/store.h"

namespace spud {
namespace {

// Only the exact text "0" gives group A; "2" or an empty text is stored as 1.
void StoreRemoteGroup() { Prefs().SetInt(kAbGroupKey, Analytics().RemoteValue("ab_key", "0") == "0" ? 0 : 1); }

}  // namespace

void RemoteConfigManager::Created() {
    Singleton::Created();
    KeepAcrossScenes(Owner());
}

void RemoteConfigManager::Started() {
    Analytics().remoteValuesUpdated.Subscribe(*this, &RemoteConfigManager::TakeRemoteUpdate);
}

void RemoteConfigManager::TakeRemoteUpdate() {
    if (isTestDeploy) return;
    StoreRemoteGroup();
    // Raised after the store, so a handler that reads the group gets the new one.
    OnUpdate.Raise();
}

int RemoteConfigManager::GetValue() {
    if (Analytics().IsInitializeRequested() && IsRemoteConfigReady() && !isTestDeploy) StoreRemoteGroup();
    return Prefs().GetInt(kAbGroupKey) != 0 ? 1 : 0;
}

bool RemoteConfigManager::IsRemoteConfigReady() const { return Analytics().AreRemoteValuesReady(); }

int RemoteConfigManager::NoOverride() {
    GetValue();
    return kNoOverride;
}

}  // namespace spud
