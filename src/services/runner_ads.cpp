/*
 * Starts the video service and keeps the runner level's video going round from load to show to
 * reload. The service's initialized event leads to the first load; after that the end of a video
 * or a failed display loads again at once, and a failed load goes through the back-off. isAdReady
 * follows the loaded, loadFailed and hidden events, and ShowAd reads it.
 */
#include "services/runner_ads.h"

#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "platform/services/settings_file.h"
#include "runner/level_screen.h"
#include "runner/multiplier_wheel.h"
#include "runner/run_manager.h"
#include "shell/scene_names.h"

namespace spud {

void AdServiceInitialize::InitializeAdService() {
    // This runs again when the network returns, and a second subscription would start two loads
    // for each initialized event.
    if (!std::exchange(listening, true)) {
        Videos().initialized.Subscribe(*this,
                                       [] { RunnerRewardedAds::Instance()->InitilazitionCompeted_LoadAd(); });
    }
    Videos().SetSdkKey(SettingsSection("video")["sdk_key"].String());
    Videos().SetUserId("USER_ID");
    Videos().Initialize();
}

void RunnerRewardedAds::InitilazitionCompeted_LoadAd() {
    isAdReady = false;
    // Must be set before the load below, which passes it on.
    placementKey = PlacementKey_Android;
    if (!std::exchange(listening, true)) ListenToVideos();
    LoadRewardedAd();
}

void RunnerRewardedAds::ListenToVideos() {
    RewardedVideos& videos = Videos();
    videos.loaded.Subscribe(*this, [this](std::string_view) {
        backOff.Succeeded();
        isAdReady = true;
        if (Scenes().ActiveName() == kServicesSceneName) return;
        if (const Ref<UIM> screen = UIM::Instance()) screen->ClaimButActivate();
    });
    videos.loadFailed.Subscribe(*this, [this](std::string_view) {
        isAdReady = false;
        backOff.Failed(*this, [this] { LoadRewardedAd(); });
    });
    videos.displayFailed.Subscribe(*this, [this](std::string_view) { LoadRewardedAd(); });
    videos.hidden.Subscribe(*this, [this](std::string_view) {
        isRewardedAdWatched = true;
        // Stays false until the next loaded event, so ShowAd does nothing between two videos.
        isAdReady = false;
        LoadRewardedAd();
    });
    videos.rewardReceived.Subscribe(*this, [this](std::string_view, const VideoReward&) {
        isRewardedAdWatched = true;
        // The skin door's and the shop's videos are heard here too, and must not use up the wheel.
        const Ref<Carkifelek> wheel = FindByType<Carkifelek>();
        if (wheel && wheel->IsShowingVideo()) GManager::Instance()->FinishRewardAdsIzlendi();
    });
}

void RunnerRewardedAds::LoadRewardedAd() { Videos().Load(placementKey); }

void RunnerRewardedAds::ShowAd() {
    // The handlers do not look at which video an event was for, so the flag alone does not prove
    // that this one is loaded; IsReady asks by its key.
    if (isAdReady && Videos().IsReady(placementKey)) Videos().Show(placementKey);
}

}  // namespace spud
