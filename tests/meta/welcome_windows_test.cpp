/*
 * Checks the two windows that greet a returning player, the daily calendar and the earnings made
 * while away. Both are decided on entering the restaurant, so a test first sets the host's clock
 * or the stored time, then calls ComeIn and looks at what opened. Payments are read as differences
 * in money and gems around a claim. Tests that want the calendar clear skipsCalendar before they
 * boot.
 */
#include "economy/balances.h"
#include "economy/gem_manager.h"
#include "meta/daily_reward_manager.h"
#include "meta/offline_reward_manager.h"
#include "platform/services/device.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/scene_query.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

constexpr double kMinute = 60;
constexpr double kDay = 24 * 60 * kMinute;
constexpr const char* kTimeKey = "LastOfflineRewardTime";

class WelcomeWindowsTest : public RestaurantTest {
protected:
    void ComeIn() { Enter(kRestaurantBuildIndex); }
    // The minus sign puts the stored time in the past. It takes effect at the next ComeIn.
    static void StoreAbsence(double seconds) {
        Prefs().SetString(kTimeKey, UtcNow().PlusSeconds(-seconds).StoredText());
    }
    static bool CalendarIsOpen() { return Get("DailyReward/Canvas").IsActive(); }
    static bool OfferIsOpen() { return Get("OfflineReward/Canvas").IsActive(); }
    static float Gems() { return GemManager::Instance()->currencyAmount; }
    // Stricter than ShowsButtons: the stick's canvas has to be active as well.
    static bool HasInput() { return Registry().joystickCanvas->IsActive() && Get("PlayButton").IsActive(); }
    static bool ShowsButtons() { return Get("PlayButton").IsActive(); }
};

TEST_F(WelcomeWindowsTest, EightDaysInARowWalkTheCalendarRound) {
    skipsCalendar = false;
    Boot();
    // Starts on 28 December so that the run crosses a month and a year: the fifth day is 1
    // January. The eighth day, index 7, is back at tile 0.
    const DateTime first = DateTime::FromCalendar(2026, 12, 28, 9);
    for (int day = 0; day < 8; ++day) {
        SCOPED_TRACE(day);
        host.SetClock(first.PlusSeconds(day * kDay));
        ComeIn();
        const auto& calendar = *Get("DailyReward").Get<DailyRewardManager>();
        for (int tile = 0; tile < 7; ++tile) {
            // Only today's tile glows, and only later ones are covered. On index 2 that is a glow
            // on tile 2 and covers on tiles 3 to 6.
            EXPECT_EQ(calendar.days[tile]->Find("DailyLockedGlow")->IsActive(), tile == day % 7);
            EXPECT_EQ(calendar.days[tile]->Find("DailyLockedBg")->IsActive(), tile > day % 7);
        }
        const Reward reward = calendar.rewards[day % 7];
        const bool isMoney = reward.rewardType == RewardType::money;
        EXPECT_EQ(TextOf("Day" + std::to_string(day % 7 + 1) + "/RewardName"),
                  std::to_string(reward.value) + (isMoney ? "$" : ""));

        // Money and gems travel together as one Vec2, so a single comparison also proves that the
        // other balance didn't move.
        const Vec2 before{MoneyBalance::Get(), Gems()};
        Tap("ClaimDay");
        // A second claim right after the tap has to add nothing.
        Get("DailyReward").Get<DailyRewardManager>()->Claim();
        // Leaving while the icons are in the air loses nothing.
        ComeIn();
        EXPECT_EQ(Vec2(MoneyBalance::Get(), Gems()) - before,
                  isMoney ? Vec2(reward.value, 0) : Vec2(0, reward.value));
        EXPECT_FALSE(CalendarIsOpen());
    }
}

TEST_F(WelcomeWindowsTest, ADamagedCalendarStartsAtItsFirstDay) {
    skipsCalendar = false;
    Prefs().SetInt("LastCollectedDayText", 7);
    // Text that can't be read as a time makes the stored day count for nothing, so the claim below
    // stores 1.
    Prefs().SetString("LastDayOfTimeText", "today");
    Boot();
    ComeIn();
    EXPECT_TRUE(Get("Day1/DailyLockedGlow").IsActive());
    Tap("ClaimDay");
    EXPECT_EQ(Prefs().GetInt("LastCollectedDayText"), 1);
}

TEST_F(WelcomeWindowsTest, TheOfferFollowsTheStoredTime) {
    Boot();
    const auto ago = [](double seconds) { return UtcNow().PlusSeconds(-seconds).StoredText(); };
    // Under five minutes pays nothing, and 12 minutes pay 20, not 24. A time 62 minutes ahead pays
    // like one 62 minutes back. Unreadable text gives no offer, while "0" does count as a time.
    const std::pair<std::string, std::string> cases[] = {
        {ago(4.9 * kMinute), "0"}, {ago(12 * kMinute), "20"},     {ago(-62 * kMinute), "120"},
        {"yesterday", "0"},        {"99999999999999999999", "0"}, {"-1", "0"},
        {"0", "1000000000"},
    };
    for (const auto& [stored, amount] : cases) {
        SCOPED_TRACE(stored);
        Prefs().SetString(kTimeKey, stored);
        ComeIn();
        EXPECT_EQ(TextOf("RewardAmountText"), amount);
        EXPECT_EQ(OfferIsOpen(), amount != "0");
        // Showing the offer must not touch the stored time, or leaving without a claim would lose
        // the earnings.
        EXPECT_EQ(Prefs().GetString(kTimeKey), stored);
    }
}

TEST_F(WelcomeWindowsTest, AYearAwayPaysInFullWithoutAFlightForEachBill) {
    Open();
    engine->Quit();
    // The clock moves while the engine is down, so the year passes between two sessions and not
    // within one.
    host.SetClock(UtcNow().PlusSeconds(365 * kDay));
    RestartEngine();
    Boot();
    ComeIn();
    const float before = MoneyBalance::Get();
    Tap("OfflineReward/Canvas/ClaimButton");
    RunFor(0.3);
    EXPECT_LT(Tween::Count(), 200);
    RunFor(1);
    // Two for each minute: 1440 minutes make 2880 a day, and 365 days make 1051200.
    EXPECT_EQ(MoneyBalance::Get() - before, 365 * 2880);
    ComeIn();
    EXPECT_FALSE(OfferIsOpen());
}

TEST_F(WelcomeWindowsTest, OneOfferPaysOnceHoweverItsButtonsArePressed) {
    Boot();
    for (const std::string_view presses : {"pp", "pv", "vp", "vv", "vpv"}) {
        SCOPED_TRACE(presses);
        RunFor(3);  // for the next video to load
        StoreAbsence(31 * kMinute);
        ComeIn();
        const float before = MoneyBalance::Get();
        ASSERT_TRUE(IsPressableButton(Get("ClaimButtonx2")));
        // All in one frame, which no finger could beat.
        for (const char press : presses)
            Get(press == 'p' ? "OfflineReward/Canvas/ClaimButton" : "ClaimButtonx2")
                .Get<Button>()
                ->onClick.Raise();
        // Long enough for a video to finish and pay, so a second payment would be counted too.
        RunFor(6);
        EXPECT_EQ(MoneyBalance::Get() - before, 60);
        EXPECT_FALSE(OfferIsOpen());
        EXPECT_TRUE(HasInput());
    }
}

TEST_F(WelcomeWindowsTest, TheWindowsTakeTurnsAndKeepTheButtonsOutOfReachThroughACameraShot) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    skipsCalendar = false;
    StoreAbsence(kDay);
    Boot();
    ComeIn();
    RunFor(3);  // the shot of the next pad ends behind the calendar, and gives the buttons back
    EXPECT_TRUE(CalendarIsOpen() && !OfferIsOpen());
    EXPECT_TRUE(ShowsButtons());
    // The camera shot has made the buttons active again, so only the calendar lying over them
    // keeps a press away.
    EXPECT_FALSE(IsPressableButton(Get("PlayButton"))) << "the calendar's dimmer lets the buttons be pressed";
    Tap("ClaimDay");
    ASSERT_TRUE(RunUntil([] { return OfferIsOpen(); }, 1));
    EXPECT_TRUE(!CalendarIsOpen() && !ShowsButtons());

    EXPECT_TRUE(Autopilot(*finger, PlayMode::Restaurant).PlayUntil([] { return HasInput(); }, 3));
    RunFor(1);
    // A lower bound, because the calendar's reward may have added money to the day's 2880.
    EXPECT_GE(MoneyBalance::Get(), 2880);
    EXPECT_TRUE(Get("OpenDailyTask").IsActive() && Registry().settingsUI->IsActive());
    EXPECT_TRUE(IsPressableButton(Get("PlayButton")));

    // The other way round: the window closes while the shot is still on.
    StoreAbsence(kDay);
    ComeIn();
    Tap("OfflineReward/Canvas/ClaimButton");
    ASSERT_TRUE(RunUntil([] { return !OfferIsOpen(); }, 1));
    EXPECT_TRUE(RunUntil([] { return HasInput(); }, 3));
}

}  // namespace
}  // namespace spud
