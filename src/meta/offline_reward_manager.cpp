/*
 * Turns the time since the last stored moment into money and offers it in a window. On start the
 * minutes are counted and the reward is worked out; a positive one starts a sequence that waits
 * until no canvas is open and then shows this one. Both buttons end in the same payment, which
 * stores the time anew and closes the window shortly after.
 */
#include "meta/offline_reward_manager.h"

#include <algorithm>
#include <cmath>

#include "economy/pack_money_manager.h"
#include "platform/services/device.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr std::string_view kTimeKey = "LastOfflineRewardTime";
constexpr int64_t kLargestReward = 1'000'000'000;  // centuries of absence; the wallet takes an int
constexpr float kClosingDelay = 0.5f;              // seconds

void StoreTime() { Prefs().SetString(kTimeKey, UtcNow().StoredText()); }

}  // namespace

void OfflineRewardManager::Created() {
    openableCanvas = Owner().Find("Canvas");
    claimBtn = openableCanvas->Find("ClaimButton")->Get<Button>();
    claimBtnAd = openableCanvas->Find("ClaimButtonx2")->Get<Button>();
    rewardAmountText = openableCanvas->Find("ReardAmountBg/RewardAmountText")->Get<Text>();
    loadingCircle = claimBtnAd->Owner().Find("LoadingCircle");
    claimBtn->onClick.Subscribe(*this, &OfflineRewardManager::OnClickClaimBtn);
    claimBtnAd->onClick.Subscribe(*this, &OfflineRewardManager::OnClickClaimBtnAD);
}

void OfflineRewardManager::Quitting() { StoreTime(); }

int64_t OfflineRewardManager::CalculatePassMinuteTime() {
    const std::optional<DateTime> then = DateTime::ParseStored(Prefs().GetString(kTimeKey));
    // The cast cuts off the fraction, so 119 seconds count as 1 minute.
    return then ? static_cast<int64_t>(std::abs(UtcNow().SecondsSince(*then)) / 60) : 0;
}

void OfflineRewardManager::CalculateReward() {
    // The division is done first and in integers, so only full blocks of five minutes pay: 14
    // minutes at 10 per block give 10 * (14 / 5) = 20.
    const int64_t earned = rewardAmountPer5Minutes * (CalculatePassMinuteTime() / 5);
    rewardAmount = static_cast<int>(std::min(earned, kLargestReward));
    rewardAmountText->SetText(std::to_string(rewardAmount));
    if (rewardAmount > 0) Run(OpenWhenFree());
}

Sequence OfflineRewardManager::OpenWhenFree() {
    Registry().StopAndCloseInput();
    while (CanvasManager::Instance()->isCanvasOpen) co_await Seconds(0);
    CanvasManager::Instance()->OpenCanvas(*openableCanvas);
    claimBtnAd->interactable = VideoOffer::IsAvailable();
    loadingCircle->SetActive(!claimBtnAd->interactable);
}

void OfflineRewardManager::OnClickClaimBtn() {
    // Takes the amount and leaves 0 in one step. A second click, or a video that ends after a
    // plain claim, then returns at the next line and is not paid again.
    const int amount = std::exchange(rewardAmount, 0);
    if (amount <= 0) return;
    claimBtn->interactable = false;
    claimBtnAd->interactable = false;
    const Vec3 from = rewardAmountText->Owner().Position();
    PackMoneyManager::Instance()->CreateMoney(amount, true, from, true, false, 0, false, true);
    StoreTime();
    Run(CloseSoon());
}

void OfflineRewardManager::OnClickClaimBtnAD() {
    if (rewardAmount > 0) VideoOffer::Request(*this, [this] { OnClickClaimBtn(); });
}

Sequence OfflineRewardManager::CloseSoon() {
    co_await Seconds(kClosingDelay);
    Registry().OpenJoystick();
    CanvasManager::Instance()->CloseCanvas(*openableCanvas);
}

}  // namespace spud
