/*
 * Turns the ad manager's shared events into callbacks for a single request. Request subscribes to
 * both events before it shows the video, and the hidden event removes both subscriptions, so a
 * later video does not reach this caller.
 */
#include "services/video_offer.h"

#include <memory>

#include "services/rewarded_ad_manager.h"

namespace spud {

bool VideoOffer::IsAvailable() {
    const Ref<RewardedAdManager> ads = RewardedAdManager::Instance();
    return ads && ads->IsRewardedVideoAdAvailable();
}

bool VideoOffer::Request(Component& owner, std::function<void()> onReward, std::function<void()> onClosed) {
    if (!IsAvailable() || RewardedAdManager::Instance()->IsRequestInProgress()) return false;

    const Subscription paying = RewardedAdManager::RewardSuccess.Subscribe(owner, std::move(onReward));
    // The closing handler has to remove itself, but its subscription exists only once Subscribe
    // has returned; the shared slot is filled then and read when the handler runs.
    const auto closing = std::make_shared<Subscription>();
    *closing =
        RewardedAdManager::RewardHidden.Subscribe(owner, [paying, closing, closed = std::move(onClosed)] {
            RewardedAdManager::RewardSuccess.Unsubscribe(paying);
            RewardedAdManager::RewardHidden.Unsubscribe(*closing);
            if (closed) closed();
        });
    // Comes last because free videos raise both events inside this call.
    RewardedAdManager::Instance()->ShowRewardedAd();
    return true;
}

}  // namespace spud
