/*
 * Pays one tile of a seven-day calendar and moves on to the next. Started reads the next tile and
 * the day of the last claim from the store, then either switches the whole object off or opens the
 * panel. Claim pays, steps on and stores both numbers, from which the next start works.
 */
#include "meta/daily_reward_manager.h"

#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "platform/services/device.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr std::string_view kNextTileKey = "LastCollectedDayText";
constexpr Color kLockedLabel = Hex(0xC65E00);
constexpr Color kUnlockedLabel = Hex(0x3D7200);
constexpr float kClosingDelay = 0.5f;  // seconds

void ShowReward(Object& tile, const Reward& reward) {
    tile.Find("RewardImageSize")->Get<Image>()->sprite = reward.sprite;
    const char* const unit = reward.rewardType == RewardType::money ? "$" : "";
    tile.Find("RewardName")->Get<Text>()->SetText(std::to_string(reward.value) + unit);
}

}  // namespace

void DailyRewardManager::Started() {
    openableCanvas = Owner().Find("Canvas");
    claim->onClick.Subscribe(*this, &DailyRewardManager::Claim);
    // Indexes both days and rewards, so it has to stay within 0 to 6.
    lastCollectedDay = Prefs().GetInt(kNextTileKey, 0, 0, kDays - 1);
    // Only equality counts: after a claim on day 40, day 41 and day 45 both open the same next
    // tile.
    LocalNow().DayOfYear() == Prefs().GetInt(kLastDayKey) ? Owner().SetActive(false) : Open();

    for (int day = 0; day < kDays; ++day) {
        // With 2 as the next tile, 0 and 1 look collected, 2 glows and 3 to 6 are locked.
        const DaysType otherDay = day < lastCollectedDay ? DaysType::beforeDay : DaysType::nextDay;
        SetDay(*days[day], day == lastCollectedDay ? DaysType::currentDay : otherDay);
        ShowReward(*days[day], rewards[day]);
    }
}

void DailyRewardManager::Open() {
    CanvasManager& panels = *CanvasManager::Instance();
    // With another panel open the calendar stays shut; nothing is stored, so the tile is still due
    // at the next start.
    if (panels.isCanvasOpen) return;
    panels.OpenCanvas(*openableCanvas);
    claim->interactable = true;
}

void DailyRewardManager::SetDay(Object& tile, DaysType look) {
    const bool isLocked = look == DaysType::nextDay;
    tile.Find("DailyLockedBg")->SetActive(isLocked);
    tile.Find("DailyLockedGlow")->SetActive(look == DaysType::currentDay);
    tile.Find("DailyUnLockedBg")->SetActive(!isLocked);
    tile.Find("Day")->Get<Text>()->color = isLocked ? kLockedLabel : kUnlockedLabel;
}

void DailyRewardManager::Claim() {
    // Reads and disables the button in one step, so a second click during the closing delay pays
    // nothing.
    if (!std::exchange(claim->interactable, false)) return;
    Vibrations::Selection(false);
    const Reward& reward = rewards[lastCollectedDay];
    const Vec3 from = days[lastCollectedDay]->Position();
    if (reward.rewardType == RewardType::money) {
        PackMoneyManager::Instance()->CreateMoney(reward.value, true, from, true, false, 0, false, true);
    } else {
        GemManager::Instance()->CreateCurrency(reward.value, true, from, true, false, 0);
    }
    // Steps on only after the reward and its tile have been read. After tile 6 comes (6 + 1) % 7 =
    // 0.
    lastCollectedDay = (lastCollectedDay + 1) % kDays;
    Run(CloseSoon());
    Prefs().SetInt(kLastDayKey, LocalNow().DayOfYear());
    Prefs().SetInt(kNextTileKey, lastCollectedDay);
}

Sequence DailyRewardManager::CloseSoon() {
    co_await Seconds(kClosingDelay);
    CanvasManager::Instance()->CloseCanvas(*openableCanvas);
}

}  // namespace spud
