/*
 * Exercises the pads on which the player buys parts of the restaurant, from the first instalment
 * to the restored purchase. Progress lives in the store, so a test writes it before opening the
 * scene and opens the scene again to see what was kept. Buying a pad opens its object, shows the
 * pads that follow it and moves on the chain, the table count and the onboarding.
 */
#include "idle/building/buy_new_thing.h"

#include "content/restaurant/floor_plan.h"
#include "economy/pack_money_manager.h"
#include "idle/customers/table.h"
#include "idle/production/restaurant_components.h"
#include "meta/onboarding.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/remote_config_manager.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class PadTest : public RestaurantTest {
protected:
    static BuyNewThing& Pad(std::string_view name) { return *Get(name).Get<BuyNewThing>(); }
    static float Balance() { return PackMoneyManager::Instance()->money; }
};

TEST_F(PadTest, APriceIsPaidInTwentiethsAndNeverBeyondTheWallet) {
    Open();
    // An instalment is a twentieth of the price in whole money, at least 1, and is cut to what is
    // owed or owned. 1000 takes 20 steps of 50; 1005 takes 20 of 50 and a last one of 5; a wallet
    // of 80 gives 50 and then 30; a price of 7 goes in ones. A negative wallet pays nothing, yet a
    // free pad still counts as paid.
    const struct {
        const char* pad;
        float cost, wallet;
        int steps;
        float paid;
    } cases[] = {
        {"TablePad1", 1000, 10000, 20, 1000}, {"TablePad2", 1005, 2000, 21, 1005},
        {"TablePad3", 1000, 80, 2, 80},       {"TablePad4", 7, 100, 7, 7},
        {"TablePad5", 100, -5, 0, 0},         {"TablePad6", 0, -5, 0, 0},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(expected.pad);
        BuyNewThing& pad = Pad(expected.pad);
        pad.cost = expected.cost;
        pad.Owner().SetActive(true);
        PackMoneyManager::Instance()->IncreaseMoneyAndWrite(expected.wallet - Balance(), false);
        int steps = 0;
        for (int i = 0; i < 30; ++i) {
            Frames(2);
            const float before = Balance();
            // The second call in the same frame must take nothing: if both paid, the price of 1000
            // would be gone in 10 rounds instead of 20.
            pad.OpeningProcess();
            pad.OpeningProcess();
            steps += Balance() != before;
        }
        EXPECT_EQ(steps, expected.steps);
        EXPECT_EQ(Balance(), expected.wallet - expected.paid);
        EXPECT_EQ(pad.IsPaid(), expected.paid == expected.cost);
    }
}

TEST_F(PadTest, APartPaymentSurvivesARestartAndAnEmptyWalletTintsThePad) {
    Prefs().SetFloat("Money", 12);
    // A negative stored part counts as nothing paid. The wallet's 12 then goes into a price of 30,
    // which leaves 18 to pay and a fill of 12 / 30 = 0.4 after the restart.
    Prefs().SetFloat("IsBoughtCounterPad", -50);
    Open();
    const Image& background = *Pad("CounterPad").buyCanvas->backgroundImage;
    const Color calm = background.color;
    WalkTo(plan::kCounter);
    RunFor(2);
    // The wallet has run dry with the player still on the pad, which turns the background red;
    // stepping off brings the old colour back within 0.6 s.
    EXPECT_NEAR(background.color.r, 1, 1e-3);
    WalkTo(plan::kStartingMoney + kForward * 4.0f);
    RunFor(0.6);
    EXPECT_NEAR(background.color.r, calm.r, 1e-3);

    OpenAgain();
    EXPECT_EQ(Balance(), 0);
    EXPECT_EQ(Pad("CounterPad").text->GetText(), "18");
    EXPECT_FLOAT_EQ(Pad("CounterPad").image->FillAmount(), 0.4f);
    EXPECT_FALSE(Get("FryerPad1").IsActive());
}

TEST_F(PadTest, APurchaseMovesTheBuyerAsideShowsEachNextPadAndGivesTheStickBack) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2"});
    Prefs().SetFloat("Money", 100);
    Open();
    // Taken before the purchase so that the two shots can be told apart while they play one after
    // the other.
    const Ref<Object> firstShot = Pad("FryerPad2").camera, secondShot = Pad("TablePad4").camera;
    WalkTo(plan::kIndoorTables[2]);
    ASSERT_TRUE(RunUntil([] { return Pad("TablePad3").IsOpen(); }, 2));
    EXPECT_EQ(Restaurant().tableManager->TableCount(), 3);

    // The times fall inside successive shots: FryerPad2 at about 1.5 s, TablePad4 at about 3.3 s.
    // The stick stays hidden through the sequence and comes back only after the last shot.
    RunFor(1.5);
    EXPECT_TRUE(firstShot->IsActive());
    RunFor(1.8);
    EXPECT_FALSE(firstShot->IsActive());
    EXPECT_TRUE(secondShot->IsActive());
    EXPECT_FALSE(Registry().joystickCanvas->IsActive());
    RunFor(1.3 + 1.8);  // with the shot of the cashier
    EXPECT_TRUE(Registry().joystickCanvas->IsActive());
    EXPECT_FALSE(Registry().clickableUIsClosed);
    // The new table stands where the buyer stood, so the player has to be moved off that spot.
    EXPECT_GT(glm::distance(PlayerObject().Position(), plan::kIndoorTables[2]), 1.3f);
    for (const Ref<Object>& piece : Pad("TablePad3").objectsToOpenInOrderAfterBuy)
        EXPECT_THAT(piece->LocalScale(), IsNear(Vec3{1}));
}

TEST_F(PadTest, TheChainRestoresLinkByLinkAndOnlyOnce) {
    // TablePad2 is left out on purpose. The restore stops at this gap, so TablePad3 stays hidden
    // although the store says it is bought, and only one table counts.
    OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad3"});
    Open();
    EXPECT_TRUE(Pad("TablePad2").canvas->IsActive());
    EXPECT_FALSE(Get("TablePad3").IsActive());
    // A config update that arrives after the restore must not run the chain again and count the
    // table twice.
    RemoteConfigManager::OnUpdate.Raise();
    EXPECT_EQ(Restaurant().tableManager->TableCount(), 1);

    // The second call must do nothing. One purchase closes the gap and brings back the stored
    // TablePad3 too, so the count goes from 1 to 3, not to 4.
    Pad("TablePad2").OpenWithRV();
    Pad("TablePad2").OpenWithRV();
    Frames(2);
    EXPECT_EQ(Restaurant().tableManager->TableCount(), 3);
    OpenAgain();
    EXPECT_EQ(Restaurant().tableManager->TableCount(), 3);
}

TEST_F(PadTest, APadSettledWithoutMoneyCompletesItsOnboardingStep) {
    // Has to be set before Open, which brings up the scene with or without the onboarding.
    withOnboarding = true;
    Prefs().SetInt("StartingBillsTakenChickenRestaurant", 1000);
    Prefs().SetFloat("Money", 12);
    Open();
    RunFor(3);
    const Onboarding& onboarding = *Registry().onboardingManager;
    ASSERT_TRUE(onboarding.isWaitForMoney);
    ASSERT_EQ(onboarding.CurrentStep()->transform->name, "BuyCounter");

    // Opens the pad without payment while the step is waiting for money, so the step has to end on
    // the purchase itself and not on the coins.
    Pad("CounterPad").OpenWithRV();
    EXPECT_EQ(onboarding.CurrentStep()->transform->name, "BuyFryer");
    EXPECT_TRUE(RunUntil([&] { return onboarding.isWaitForMoney; }, 3)) << "the next step waits in its turn";
}

TEST_F(PadTest, AFreePadOpensWithAnEmptyWalletAndStaysOpen) {
    // Replaces the content with a chain of one pad at price 0. The other tables are cut down with
    // it, and the engine restarts afterwards so that the scene opens on this content.
    host.assetFolders.overrides = {
        {"restaurant/unlock_chain.toml",
         "pads = [{name = 'FreePad', sells = 'table', price = 0}]\nstar_levels = [{stars = 1, gift = 'gift'}]"},
        {"restaurant/tasks.toml",
         "big_gift = 5\nmissions = [{kind = 'OpenTable', count = 1, reward = 1}, "
         "{kind = 'EarnMoney', count = 1, reward = 1}, {kind = 'CleanTable', count = 1, reward = 1}]"},
        {"restaurant/onboarding.toml",
         "step = [{name = 'Play', deed = 'play', picture = 'play', text = 'Play'}]"},
        {"restaurant/staff.toml", "fryer = {price_rise = 0, levels = []}\nworkers = []"}};
    RestartEngine();
    Open();
    EXPECT_EQ(Pad("FreePad").text->GetText(), "OPEN");
    WalkTo(plan::kIndoorTables[0]);
    RunFor(1);
    OpenAgain();
    // A free pad has no paid amount to remember, so its being open must be stored in its own
    // right.
    EXPECT_TRUE(Pad("FreePad").IsOpen());
}

}  // namespace
}  // namespace spud
