/*
 * Plays the lounge as a player would, by walking, standing and tapping, and checks what is
 * charged, shown and kept. Purchases are followed through the money balance, the speed, the bills'
 * worth and the hands' room, often across OpenAgain, so that what was paid for must still be there
 * in the reopened scene. The last test hands the lounge to the autopilot and waits until each
 * treat has left its trace.
 */
#include "playtest/autopilot/chores/lounge.h"

#include "content/restaurant/floor_plan.h"
#include "economy/balances.h"
#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "idle/building/whole_price_pads.h"
#include "idle/player/joystick_control.h"
#include "idle/player/upgrade_system.h"
#include "idle/production/ball_shelf.h"
#include "idle/tags.h"
#include "platform/core/game_clock.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/restaurant_pilot.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class LoungeTest : public RestaurantTest {
protected:
    void StandOn(std::string_view place, double seconds) {
        WalkTo(Get(place).Position());
        RunFor(seconds);
    }
    static float Speed() { return Registry().joystickControl->MovementSpeed(); }
    static float BillWorth() { return PackMoneyManager::Instance()->moneyObjectValue; }
    static UpgradeSystemManager& Desk() { return *Registry().upgradeSystemManager; }
};

TEST_F(LoungeTest, EachDeskButtonChargesItsRisingCostAndItsUpgradeLasts) {
    Open();
    Prefs().SetFloat(Desk().GetButtonMoneySaveName(1), -5);  // damaged, so it starts over
    const float speed = Speed(), worth = BillWorth();
    const int room = Hands().MaxHandStackCount();
    const auto first = static_cast<float>(Desk().upgrades[0].beginMoney);
    const auto step = static_cast<float>(Desk().upgrades[0].increasingMoneyAmountPerLevel);
    // One short of the first price, so the speed button must be dimmed and closed to presses.
    MoneyBalance::Set(first - 1);
    StandOn("UpgradeZone", 0.6);
    const UpgradeSystemBaseManager::Upgrades& speedButton = Desk().upgrades[0];
    EXPECT_FALSE(speedButton.button->interactable);
    EXPECT_EQ(speedButton.moneyText->color, kWhite.WithAlpha(0.6f));
    EXPECT_EQ(speedButton.button->pressedColor, kWhite);

    // Pays exactly for what follows: two speed levels, at first and first + step, and one level
    // from each of the other two buttons. The balance must therefore end at 0.
    MoneyBalance::Set(2 * first + step + Desk().CostOf(2) + Desk().CostOf(3));
    RunFor(0.1);
    EXPECT_FALSE(Desk().upgrades[0].button->interactable) << "looked at again only when the panel opens";
    WalkTo(plan::kLoungeGate);
    StandOn("UpgradeZone", 0.6);
    EXPECT_EQ(speedButton.moneyText->color, kWhite);
    EXPECT_EQ(speedButton.button->pressedColor, (Color{0.76f, 0.76f, 0.76f, 1}));
    Tap("SpeedUpgrade/BuyButton");
    Tap("SpeedUpgrade/BuyButton");
    const float faster = Speed();
    EXPECT_GT(faster, speed);
    Tap("IncomeUpgrade/BuyButton");
    EXPECT_EQ(BillWorth(), worth + 1);
    Tap("CapacityUpgrade/BuyButton");
    // The money is spent by now, so this direct call must neither sell another level nor take the
    // balance below 0.
    Desk().OnClickUpgrade3();
    EXPECT_EQ(MoneyBalance::Get(), 0);
    EXPECT_EQ(Hands().MaxHandStackCount(), room + 1);

    OpenAgain();
    EXPECT_EQ(Desk().upgrades[0].levelText->GetText(), "LVL 3");
    // Two levels were bought, so the next costs two steps more than the first. Desk() looks the
    // manager up anew in the reopened scene.
    EXPECT_EQ(Desk().CostOf(1), first + 2 * step);
    EXPECT_FLOAT_EQ(Speed(), faster);
    EXPECT_EQ(BillWorth(), worth + 1);
    EXPECT_EQ(Hands().MaxHandStackCount(), room + 1);
}

TEST_F(LoungeTest, TheDeskPanelIsLeftByWalkingOffOrByItsButton) {
    Open();
    for (const bool byButton : {false, true}) {
        StandOn("UpgradeZone", 0.6);
        ASSERT_TRUE(Get("UpgradePanel").IsActive());
        EXPECT_FALSE(Get("PlayButton").IsActive());
        byButton ? Tap("UpgradePanel/Window/CloseButton") : WalkTo(plan::kLoungeGate);
        EXPECT_FALSE(Get("UpgradePanel").IsActive());
        EXPECT_TRUE(Get("PlayButton").IsActive());
    }
}

TEST_F(LoungeTest, TheSpeedPadSellsOneLevelAStayAndOnlyForItsWholePrice) {
    // One more than the balance, so the first stay must only show the note and take nothing.
    Prefs().SetFloat("NeedMoneyCountSpeedPad", 225);
    Prefs().SetFloat("Money", 224);
    Open();
    const float speed = Speed();
    StandOn("SpeedPad", 0.3);
    EXPECT_TRUE(Get("SpeedPad/Canvas/NotEnough").IsActive());
    RunFor(1);
    EXPECT_FALSE(Get("SpeedPad/Canvas/NotEnough").IsActive());
    EXPECT_EQ(MoneyBalance::Get(), 224);

    WalkTo(plan::kLoungeGate);
    MoneyBalance::Set(1000);
    StandOn("SpeedPad", 4);
    // 1000 - 225 = 775: four seconds on the pad still sell one level. The next price is half as
    // much again, rounded down: 337 from 337.5, and later 505 from 505.5.
    EXPECT_EQ(MoneyBalance::Get(), 775);
    EXPECT_EQ(TextOf("SpeedPad/Canvas/TextMP"), "337$");
    EXPECT_FLOAT_EQ(Speed(), speed + 1);

    WalkTo(plan::kLoungeGate);
    StandOn("SpeedPad", 0.2);
    OpenAgain();  // while the ring fills
    // 775 - 337 = 438: the charge and the level must both hold although the game is left 0.2
    // seconds into the stay.
    EXPECT_EQ(MoneyBalance::Get(), 438);
    EXPECT_EQ(TextOf("SpeedPad/Canvas/TextMP"), "505$");
    EXPECT_FLOAT_EQ(Speed(), speed + 2);
}

TEST_F(LoungeTest, ThePlayCornerIsBoughtByStoppingOnItsPadAndSurvivesQuittingAtOnce) {
    Open();
    const float price = Get("PlayCorner").Get<BuyNewArea>()->needMoneyCount;
    MoneyBalance::Set(2 * price);
    // Crossing the pad from 2.2 on one side to 2.2 on the other without a stop must cost nothing.
    WalkTo(plan::kPlayCornerPad - kRight * 2.2f);
    WalkTo(plan::kPlayCornerPad + kRight * 2.2f);
    EXPECT_EQ(MoneyBalance::Get(), 2 * price);

    StandOn("PlayCorner", 0.2);
    EXPECT_FALSE(Get("PlayCorner/NewArea").IsActive());
    OpenAgain();
    EXPECT_TRUE(Get("PlayCorner/NewArea").IsActive());
    EXPECT_FALSE(Get("PlayCorner/Canvas").IsActive());
    StandOn("PlayCorner", 2);
    // Two prices less one: standing on the corner that is already owned takes no second payment.
    EXPECT_EQ(MoneyBalance::Get(), price);
}

TEST_F(LoungeTest, TheShelfRefillsFromItsEndAndTheBinTakesTheBalls) {
    Open();
    BallDistributorManager& shelf = *Get("ShelfZone").Get<BallDistributorManager>();
    // Raised so that the hands do not fill up before the shelf is empty.
    Hands().maxObjectCountInHand = 30;
    StandOn("ShelfZone", 2);
    EXPECT_EQ(Hands().HandCount(), 9) << "the first one taken comes back at once";
    EXPECT_FALSE(shelf.GetLastBall());

    WalkTo(plan::kLoungeGate);
    // Index 7 comes back first and 6 is still missing 5.8 seconds later, so the shelf fills from
    // the high end.
    ASSERT_TRUE(RunUntil([&] { return shelf.rafBalls[7]->IsActive(); }, 4));
    RunFor(5.8);
    EXPECT_FALSE(shelf.rafBalls[6]->IsActive());
    RunFor(0.4);
    shelf.GetBallToHand();
    EXPECT_EQ(Hands().HandCount(), 10);

    WalkTo(plan::kBinZone);
    RunFor(3);
    EXPECT_EQ(Hands().HandCount(), 0);
    EXPECT_FALSE(FindByTag(Tags::Ball));
}

TEST_F(LoungeTest, EveryLooseGemCanBeReachedBeforeAnythingIsBought) {
    Open();
    RunFor(1.5);
    const auto before = GemManager::Instance()->currencyAmount;
    for (const Ref<Object>& gem : FindAllByTag(Tags::Diamond)) WalkTo(gem->Position());
    RunFor(3);
    EXPECT_EQ(GemManager::Instance()->currencyAmount, before + 3);
}

TEST_F(LoungeTest, TheAutopilotTreatsItselfToAllOfIt) {
    Prefs().SetFloat("Money", 60000);
    Open();
    constexpr Chore kTreats[] = {chores::BuyTreats, chores::PickUpGems, chores::TryBallShelf,
                                 chores::BinRubbish};
    RestaurantPilot pilot(*finger, kTreats);
    const auto hasTriedAll = [] {
        // That no ball is about also holds before the shelf is tried, so the shelf's own time must
        // have been set too.
        return Desk().LevelOf(2) > 1 && Prefs().Has("LevelSpeedPad") && Prefs().Has("IsBoughtPlayCorner") &&
               Prefs().GetInt("ActiveCharacter") > 0 && !FindByTag(Tags::Diamond) && !FindByTag(Tags::Ball) &&
               Get("ShelfZone").Get<BallDistributorManager>()->lastInstantiateTime > 0;
    };
    // Ends the loop after 600 seconds if the pilot gets stuck; the condition is then checked once
    // more to report it.
    const double end = Time().UnscaledNow() + 600;
    while (!hasTriedAll() && Time().UnscaledNow() < end) pilot.Step();
    EXPECT_TRUE(hasTriedAll()) << FindAllByTag(Tags::Diamond).size() << " gems are left";
}

}  // namespace
}  // namespace spud
