/*
 * Tries out the restaurant's extra rewards: the gift wheel, the tip jar, the gem offer at a buy
 * pad and the hen. The player is set down right on each zone, time is let pass, and buttons are
 * tapped or raised directly to see that a reward is paid once and that control comes back. Stored
 * values are mostly written before the scene opens, so that it starts from them, while cooldowns,
 * costs and balances are changed on the live objects. The gem tests build on the same fixture and
 * add a pad with a chosen debt.
 */
#include "content/restaurant/floor_plan.h"
#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "idle/building/buy_new_thing.h"
#include "meta/gem_offer.h"
#include "meta/gift_wheel.h"
#include "meta/special_animal.h"
#include "meta/tip_jar.h"
#include "platform/core/display.h"
#include "platform/core/format.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/floating_stick.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/restaurant_pilot.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class PrizesTest : public RestaurantTest {
protected:
    static float Cash() { return PackMoneyManager::Instance()->money; }
    static float Gems() { return GemManager::Instance()->currencyAmount; }
    // Control counts as returned only when the stick runs and the settings button shows; one
    // without the other is not enough.
    static bool HasControl() {
        return Registry().floatingJoystick->IsRunning() && Registry().settingsUI->IsActive();
    }
    static RVGiftWheel& Wheel() { return *Get("GiftWheel").Get<RVGiftWheel>(); }
    static TipJarRV& Jar() { return *Get("TipJar").Get<TipJarRV>(); }

    /// Straight there, past whatever lies on the way.
    void StandAt(Vec3 point, double seconds) {
        PlayerObject().SetPosition(point);
        finger->Wait(seconds);
    }
    // Standing on the zone does not open the wheel a second time, so the player is first set down
    // three units away and then put back on it.
    void StepOntoWheel() {
        const Vec3 zone = Get("GiftWheel/PlayerPosition").Position();
        StandAt(zone - kForward * 3.0f, 0.2);
        StandAt(zone, 1.6);
    }
    static std::string TopmostPrize() {
        const auto labels = Get("CARK/Prizes").GetAllInChildren<Text>();
        // The prize that stopped at the top is the one won, so the label with the greatest height
        // in the world is picked. The search needs at least one label.
        return (*std::max_element(labels.begin(), labels.end(),
                                  [](const Ref<Text>& a, const Ref<Text>& b) {
                                      return a->Owner().Position().y < b->Owner().Position().y;
                                  }))
            ->GetText();
    }
};

TEST_F(PrizesTest, TheWheelPaysWhatItShowsAtAnyFrameRate) {
    Open();
    // 0.01 minutes is 0.6 seconds, so the wheel is ready again well within the wait at the end of
    // each round.
    Wheel().reActivationTimeInMinutes = 0.01f;
    for (const double rate : {4.0, 30.0, 60.0, 120.0}) {
        for (int spin = 0; spin < 4; ++spin) {
            StepOntoWheel();
            const float cash = Cash(), gems = Gems();
            Tap("SpinButton");
            // A second finger drives the same engine at the rate under test. The loop ends when
            // the wheel closes or after eight seconds of play, which is 32 frames at 4 a second
            // and 960 at 120.
            Finger clock(*engine, rate);
            for (int frame = 0; Wheel().IsOpen() && frame < 8 * rate; ++frame) clock.Frame();
            ASSERT_TRUE(HasControl());
            finger->Wait(4);
            // A spin pays either gems or money. If the gems did not grow, the gain in cash is
            // written with a dollar sign, as on the labels: 3 gems read "3" and 50 in cash reads
            // "$50".
            const std::string paid =
                Gems() > gems ? FormatFloat(Gems() - gems) : "$" + FormatFloat(Cash() - cash);
            EXPECT_EQ(paid, TopmostPrize()) << rate;
            EXPECT_LE(Wheel().wheel->LocalEulerAngles().z, 290.1f);
        }
    }
}

TEST_F(PrizesTest, TheWheelsCooldownHoldsTheFreeSpinBackAndThenReturnsIt) {
    Prefs().SetInt("SpinAdFree", 0);
    Open();
    // A quarter of a minute is 15 seconds, so the remaining time shown below has to lie between
    // 00:00 and 00:19.
    Wheel().reActivationTimeInMinutes = 0.25f;
    StepOntoWheel();
    EXPECT_FALSE(HasControl());
    EXPECT_FALSE(Get("SpinButton").Get<Button>()->interactable);
    EXPECT_THAT(TextOf("TimeRemain"), testing::MatchesRegex("00:[01][0-9]"));
    Tap("GiftWheel/ShelfUpgradeOverlayCanvas/Canvas/CloseBtn");
    // Together with the time already spent on the zone this passes the 15 seconds. The player does
    // not move meanwhile, so the free spin has to return by itself.
    finger->Wait(15);
    EXPECT_TRUE(HasControl()) << "standing on the zone must not open it again";
    EXPECT_EQ(Prefs().GetInt("SpinAdFree"), 1);
    EXPECT_TRUE(Get("SpinText").IsActive());
    EXPECT_TRUE(Get("SpinButton").Get<Button>()->interactable);
}

TEST_F(PrizesTest, TheJarComesWithTheCounterFillsPaysAndReopens) {
    Open();
    EXPECT_FALSE(Get("TipJar").IsActive());
    OwnPads({"CounterPad"});
    // The stored value is the amount at which the jar is full, so it stops at 37 and shows its
    // full sign.
    Prefs().SetInt("MoneyValueTipJar", 37);
    OpenAgain();
    ASSERT_TRUE(RunUntil([] { return Jar().maxText->IsActive(); }, 10));
    EXPECT_EQ(Jar().moneyText->GetText(), "37");
    // At 37 the piles show up to index 3, and the one at index 4 stays hidden.
    EXPECT_TRUE(Jar().monies[3]->IsActive());
    EXPECT_FALSE(Jar().monies[4]->IsActive());

    const float cash = Cash();
    StandAt(plan::kTipJarZone, 10);
    EXPECT_EQ(Cash(), cash + 37);
    // Emptying the jar raises its next limit by 250, from 37 to 287.
    EXPECT_EQ(Prefs().GetInt("MoneyValueTipJar"), 287);
    EXPECT_EQ(Jar().currentMoney, 0);
    // The jar fills again once the player has gone, and its zone is open for another visit.
    StandAt(plan::kPlayerStart, 17);
    EXPECT_GT(Jar().currentMoney, 0);
    EXPECT_TRUE(Get("TipZone").IsActive());
}

TEST_F(PrizesTest, TheJarsRingEmptiesOnLeavingAndWhenItsVideoHasGone) {
    OwnPads({"CounterPad"});
    Open();
    StandAt(plan::kTipJarZone, 0.5);
    EXPECT_GT(Jar().fillingImage->FillAmount(), 0);
    StandAt(plan::kPlayerStart, 0.2);
    EXPECT_EQ(Jar().fillingImage->FillAmount(), 0);

    // 0.8 seconds leave the ring partly filled, so the video goes missing in the middle of the
    // wait. The ring must drop to zero and the loading sign must show.
    StandAt(plan::kTipJarZone, 0.8);
    Videos().SetMode(VideoMode::None);
    finger->Wait(1);
    EXPECT_EQ(Jar().fillingImage->FillAmount(), 0);
    EXPECT_TRUE(Jar().loading->IsActive());
}

class GemOfferTest : public PrizesTest {
protected:
    static BuyNewThing& Pad() { return *Get("CounterPad").Get<BuyNewThing>(); }
    static DiamondRVForBuying& Offer() { return *Registry().diamondRVForBuying; }

    // Leaves the player on the pad with `owed` still to pay. The wallet is emptied while the
    // player is off the pad, so that standing there pays nothing towards it; an `owed` of 1250
    // means 1750 of 3000 is already paid.
    void StandOnPadOwing(float owed) {
        StandAt(plan::kCounter - kForward * 3.0f, 0.2);
        PackMoneyManager::Instance()->IncreaseMoneyAndWrite(-Cash(), false);
        Pad().cost = 3000;
        Pad().openedPart = Pad().cost - owed;
        StandAt(plan::kCounter, 1.5);
    }
};

TEST_F(GemOfferTest, NeedsMoreThanHalfPaidAndChargesOnce) {
    Prefs().SetFloat("Gem", 4);
    Open();
    // Exactly half of 3000 is not yet enough for the offer to appear.
    StandOnPadOwing(1500);
    EXPECT_FALSE(Offer().Owner().IsActive());
    // The prices fit one gem for each full 250 owed, with one as the least: 499 costs 1, 1000
    // costs 4 and 1250 costs 5. With 4 gems in hand only the last is out of reach. The row of 1000
    // comes last because the purchase below uses its price of 4.
    for (const auto& [owed, price] : {std::pair{1.0f, "1"}, {499.0f, "1"}, {1250.0f, "5"}, {1000.0f, "4"}}) {
        StandOnPadOwing(owed);
        EXPECT_EQ(Offer().diamondCount->GetText(), price);
        EXPECT_EQ(Offer().diamondButton->IsUsable(), owed != 1250);
    }

    // This leaves 3 gems against a price of 4, so the price has to be checked again at the tap.
    GemManager::Instance()->IncreaseCurrencyAndSave(-1);
    Tap("GemOffer/Canvas/Card/DiamondButton");
    EXPECT_FALSE(Pad().IsOpen()) << "the gems were spent after the panel came up";

    GemManager::Instance()->IncreaseCurrencyAndSave(5);
    Tap("GemOffer/Canvas/Card/DiamondButton");
    // Raises the click directly, since the panel may already be shut. Of 8 gems, 4 must remain; a
    // second charge would leave none.
    Offer().diamondButton->onClick.Raise();
    EXPECT_TRUE(Pad().IsOpen());
    EXPECT_EQ(Gems(), 4);
    EXPECT_FALSE(Offer().Owner().IsActive());
}

TEST_F(GemOfferTest, IsLargeEnoughAndOnScreenWhateverIsCarried) {
    Open();
    for (const char* camera : {"StoreCamera", "GardenCamera", "FactoryCamera"}) {
        Get(camera).SetActive(true);
        // Hands are emptied before each round, so the stack holds exactly the wanted number when
        // the card is placed.
        for (const int carried : {0, 4}) {
            while (Hands().HandCount() > 0) Destroy(Hands().GetLastObjectFromHandAndRemove());
            CarryBuckets(carried);
            StandOnPadOwing(100);
            const Rect card = Get("GemOffer/Canvas/Card").Get<Widget>()->ScreenRect();
            // With two opposite corners inside the safe area, the whole card is inside.
            EXPECT_TRUE(Screen().SafeArea().Contains(card.min) && Screen().SafeArea().Contains(card.max))
                << camera;
            EXPECT_GE(Offer().diamondButton->Owner().Get<Widget>()->ScreenRect().Size().y, 132) << camera;
        }
    }
    StandAt(plan::kPlayerStart, 0.2);
    EXPECT_FALSE(Offer().Owner().IsActive());
}

TEST_F(PrizesTest, TheHenPaysOnceAVisitAndGivesEverythingBack) {
    Open();
    CarryBuckets(2);
    const float gems = Gems();
    StandAt(plan::kAnimalSpot, 1);
    EXPECT_FALSE(HasControl());
    const SpecialAnimalPopup& popup = *FindByType<SpecialAnimalPopup>();
    finger->Tap(popup.normalButton->Owner());
    // The clicks after the tap must pay nothing more, neither through the same button nor through
    // the other one.
    popup.normalButton->onClick.Raise();
    popup.adButton->onClick.Raise();
    finger->Wait(6);
    EXPECT_EQ(Gems(), gems + 1);
    EXPECT_TRUE(HasControl());
    // Index 1 is the second of the two buckets carried, which has to be visible again afterwards.
    EXPECT_TRUE(Hands().handStackingList[1]->IsActive());
    EXPECT_FALSE(FindByType<SpecialAnimal>());
    OpenAgain();
    EXPECT_TRUE(FindByType<SpecialAnimal>());
}

TEST_F(PrizesTest, TheAutopilotTakesTheYardsGiftsAndWalksOn) {
    OwnAllPads();  // the way back from the yard runs through the garden
    Open();
    constexpr Chore kDuties[] = {chores::VisitGiftWheel, chores::VisitAnimal};
    RestaurantPilot pilot(*finger, kDuties);
    // Being out of work is not enough to stop, because a panel may still hold the controls. The
    // limit of 3000 steps keeps a stuck pilot from running on forever.
    for (int step = 0; step < 3000 && !(pilot.IsOutOfWork() && HasControl()); ++step) pilot.Step();
    EXPECT_FALSE(Wheel().HasFreeSpin());
    EXPECT_FALSE(FindByType<SpecialAnimal>());
    EXPECT_TRUE(HasControl());
}

}  // namespace
}  // namespace spud
