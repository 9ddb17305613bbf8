#include "services/rewarded_ad_manager.h"

#include <fmt/format.h>

#include "platform/services/rewarded_videos.h"
#include "platform/services/settings_file.h"
#include "platform/storage/store.h"

namespace spud {
namespace {

bool AreVideosFree() { return Prefs().GetInt(kNoAdToggleKey) == 1; }

}  // namespace

void RewardedAdManager::Created() {
    Singleton::Created();
    KeepAcrossScenes(Owner());
    rewarded_placementKey = Rewarded_PlacementKey_Android;
    Videos().initialized.Subscribe(*this, &RewardedAdManager::InitializeRewardedAds);
    Videos().SetSdkKey(SettingsSection("video")["sdk_key"].String());
    Videos().Initialize();
}

void RewardedAdManager::InitializeRewardedAds() {
    if (AreVideosFree()) return;
    // The service may be started again, and a second set of handlers would announce every reward twice.
    if (!std::exchange(listening, true)) ListenToVideos();
    LoadRewardedAd();
}

void RewardedAdManager::ListenToVideos() {
    RewardedVideos& videos = Videos();
    videos.loaded.Subscribe(*this, [this](std::string_view) { backOff.Succeeded(); });
    videos.loadFailed.Subscribe(
        *this, [this](std::string_view) { backOff.Failed(*this, [this] { LoadRewardedAd(); }); });
    videos.rewardReceived.Subscribe(*this, [](std::string_view, const VideoReward& reward) {
        LogInfo(fmt::format("Rewarded user: {} {}", reward.amount, reward.label));
        RewardSuccess.Raise();
    });
    // A caller that is not told of a failed display stays subscribed, and is paid by somebody else's video.
    for (RewardedVideos::Notification* ending : {&videos.hidden, &videos.displayFailed}) {
        ending->Subscribe(*this, [this](std::string_view) {
            EndRequest();
            LoadRewardedAd();
        });
    }
}

bool RewardedAdManager::IsRewardedVideoAdAvailable() const {
    // Another handler may have loaded this unit, but unless we listen its end would never be announced.
    return AreVideosFree() || (listening && Videos().IsReady(rewarded_placementKey));
}

void RewardedAdManager::ShowRewardedAd() {
    if (requestInProgress || !IsRewardedVideoAdAvailable()) return;
    requestInProgress = true;
    if (AreVideosFree()) return Subscribed();
    Videos().Show(rewarded_placementKey);
}

void RewardedAdManager::Subscribed() {
    if (!AreVideosFree()) return;
    RewardSuccess.Raise();
    EndRequest();
}

void RewardedAdManager::EndRequest() {
    requestInProgress = false;
    RewardHidden.Raise();
}

void RewardedAdManager::LoadRewardedAd() {
    if (!AreVideosFree()) Videos().Load(rewarded_placementKey);
}

}  // namespace spud
