#pragma once

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "services/load_back_off.h"
#include "shell/singleton.h"

namespace spud {

/// 1 makes every video succeed at once, without showing anything.
inline constexpr std::string_view kNoAdToggleKey = "noADToggle";

/// Keeps one rewarded video loaded for the whole run, shows it and announces how it ended. It pays nothing
/// itself. Offers go through VideoOffer.
class RewardedAdManager : public Singleton<RewardedAdManager> {
public:
    using Ad = Event<>;

    /// The viewer has earned the reward.
    static inline Ad RewardSuccess;
    /// The request is over, with or without a reward, also when the video failed to display.
    static inline Ad RewardHidden;

    std::string Rewarded_PlacementKey_Android;  ///< the ad unit in use
    std::string Rewarded_PlacementKey_IOS;

    bool IsRewardedVideoAdAvailable() const;
    /// From a ShowRewardedAd that was taken up until its RewardHidden.
    bool IsRequestInProgress() const { return requestInProgress; }
    /// Does nothing when no video is available or a request is in progress.
    void ShowRewardedAd();
    /// Raises both events at once if videos are free.
    void Subscribed();
    void LoadRewardedAd();

private:
    void Created() override;
    void InitializeRewardedAds();
    void ListenToVideos();
    void EndRequest();

    std::string rewarded_placementKey;
    LoadBackOff backOff;
    bool listening = false;
    bool requestInProgress = false;
};

}  // namespace spud
