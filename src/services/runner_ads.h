#pragma once

// A runner level's own use of the video service, beside RewardedAdManager.

#include <string>

#include "services/load_back_off.h"
#include "shell/singleton.h"

namespace spud {

/// Starts the video service with the level, and again when the network comes back.
class AdServiceInitialize : public Singleton<AdServiceInitialize> {
public:
    void InitializeAdService();

private:
    void Started() override { InitializeAdService(); }

    bool listening = false;
};

/// Keeps a video loaded for the wheel, keeps the claim button in step with it, and pays the wheel's reward.
class RunnerRewardedAds : public Singleton<RunnerRewardedAds> {
public:
    std::string PlacementKey_Android;  ///< the ad unit in use
    std::string PlacementKey_IOS;
    /// Set as the handler starts and after each video; nothing asks it.
    bool isRewardedAdWatched = false;

    /// The service has started.
    void InitilazitionCompeted_LoadAd();
    void LoadRewardedAd();
    /// Does nothing unless a video is ready.
    void ShowAd();

private:
    void Started() override { isRewardedAdWatched = true; }
    void ListenToVideos();

    std::string placementKey;
    LoadBackOff backOff;
    bool isAdReady = false;
    bool listening = false;
};

}  // namespace spud
