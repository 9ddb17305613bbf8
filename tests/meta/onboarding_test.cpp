// The shipped onboarding, played by finger.

#include "meta/onboarding.h"

#include <set>

#include "content/restaurant/floor_plan.h"
#include "economy/balances.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/money.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/restaurant_components.h"
#include "meta/gem_offer.h"
#include "platform/render/camera.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "playtest/autopilot/autopilot.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

// Plays the shipped steps with an automatic player. Tests that start in the middle store the
// earlier steps and the pads as done before opening, and both have to agree, or the onboarding
// would ask for things that already exist.
class OnboardingTest : public RestaurantTest {
protected:
    // Set here so that it holds before the first opening. Tests of what comes after the onboarding
    // switch it off again before they open.
    OnboardingTest() {
        withOnboarding = true;
        framesPerSecond = 30;
    }

    static bool IsFinished() { return Prefs().GetInt("AllTutorialsDoneChickenRestaurant") == 1; }
    /// Empty outside the restaurant, and when there is none.
    static std::string StepName() {
        // The registry is only asked once there is a restaurant, so this can be called at any
        // time, also while the game is still booting.
        const Ref<Onboarding> onboarding = GameComponents::Instance() ? Registry().onboardingManager : nullptr;
        return onboarding && onboarding->CurrentStep() ? onboarding->CurrentStep()->transform->name : "";
    }
    static Vec3 Target() { return Registry().onboardingManager->currentTarget; }
    // Writes one stored flag for each step, such as IsShowedBuyTableChickenRestaurant. It has to
    // run before the restaurant opens.
    static void Completed(std::initializer_list<std::string> steps) {
        for (const std::string& step : steps) Prefs().SetInt("IsShowed" + step + "ChickenRestaurant", 1);
    }
    // Each call starts a new autopilot, so nothing it planned is carried over a restart. The
    // result says whether the condition came true in time.
    [[nodiscard]] bool FollowUntil(const std::function<bool()>& condition, double seconds) {
        return Autopilot(*finger, PlayMode::Restaurant).PlayUntil(condition, seconds);
    }
};

TEST_F(OnboardingTest, FollowingTheHintsFromAFreshInstallFinishesIt) {
    Boot();
    // Split in two so that a run that gets stuck early fails early. The step's name in the message
    // tells where.
    ASSERT_TRUE(FollowUntil([] { return StepName() == "UpgradeStack"; }, 400)) << StepName();
    ASSERT_TRUE(FollowUntil(IsFinished, 600)) << StepName();
    RunFor(2);

    OpenAgain();
    RunFor(3);
    EXPECT_EQ(StepName(), "");
    for (const char* name : {"Helper/Background", "CubeDown", "PlayButton/Hand", "StartingMoney"})
        EXPECT_FALSE(Get(name).IsActive()) << name;
}

TEST_F(OnboardingTest, APlayerWhoRunsAheadOfTheHintsStillFinishesIt) {
    Prefs().SetFloat("Money", 1500);
    Open();
    Autopilot hasty(*finger, PlayMode::Restaurant);
    // This pilot ignores the hints and spends the money as it likes, which gets deeds done before
    // their steps are reached.
    hasty.FollowHints(false);
    hasty.Play(120);
    // What was done ahead of its turn has to count after a restart too.
    OpenAgain();
    EXPECT_TRUE(FollowUntil(IsFinished, 600)) << StepName();
}

TEST_F(OnboardingTest, ItCanBeClosedAndReopenedAfterEveryStep) {
    Open();
    std::set<std::string> reopenedAt{StepName()};
    // Taken before the first restart, which replaces the manager.
    const size_t stepCount = Registry().onboardingManager->onboardings.size();
    // Captures the set by reference, so every name inserted below changes the answer. If a restart
    // falls back to a step seen before, play goes on until a new one comes.
    const auto isAtANewStep = [&] { return IsFinished() || !reopenedAt.contains(StepName()); };
    while (!IsFinished()) {
        ASSERT_TRUE(FollowUntil(isAtANewStep, 400)) << StepName();
        reopenedAt.insert(StepName());
        OpenAgain();
    }
    // A few pass in the same frame as the one before them.
    EXPECT_GE(reopenedAt.size(), stepCount - 4);
}

TEST_F(OnboardingTest, TheStartingMoneyPaysForTheFirstPurchasesOnceHoweverTheGameIsClosed) {
    Open();
    const Moneys& pile = *Get("StartingMoney").Get<Moneys>();
    // Every bill is worth 3. The sum is worked out now because the pile belongs to this scene and
    // must not be used after the restart.
    const float worth = 3.0f * static_cast<float>(pile.moneysInScene.size());
    // Closes the game as soon as the pile is marked as taken, without waiting for the money to
    // arrive.
    ASSERT_TRUE(FollowUntil([&] { return pile.openMoneycount < 0; }, 20));
    for (int visit = 0; visit < 2; ++visit) {
        OpenAgain();
        WalkTo(plan::kStartingMoney);
        RunFor(3);
        // The first visit must make up whatever had not been paid out, and the second must add
        // nothing, so both expect exactly the same sum.
        EXPECT_EQ(MoneyBalance::Get(), worth) << "visit " << visit;
    }
    EXPECT_TRUE(FollowUntil([] { return StepName() == "WaitForBurger" || StepName() == "ServeFries"; }, 40));
}

TEST_F(OnboardingTest, APurchaseStepWaitsWithoutAnArrowUntilItCanBePaidAndMayBePaidBitByBit) {
    Prefs().SetInt("StartingBillsTakenChickenRestaurant", 1000);
    Prefs().SetFloat("Money", 12);
    Open();
    RunFor(3);
    EXPECT_EQ(StepName(), "BuyCounter");
    // With 12 the counter cannot be paid for, so the step is the current one but shows no arrow.
    EXPECT_FALSE(Get("CubeDown").IsActive());

    WalkTo(plan::kCounter);
    RunFor(2);
    EXPECT_FALSE(Get("CubeDown").IsActive());
    // The player is still on the pad, where the 12 have gone in. Together with these 18 that makes
    // 30, which must complete the purchase.
    MoneyBalance::Set(18);
    EXPECT_TRUE(RunUntil([] { return StepName() == "BuyFryer"; }, 3));
}

TEST_F(OnboardingTest, AStepThatWaitsForMoneyIsShownWhenItComesAlsoAfterAPadWasFinishedByVideo) {
    Completed({"TakeStartingMoney", "BuyCounter", "BuyFryer", "BuyTable", "WaitForBurger", "TakeFries",
               "ServeFries", "WaitForGuest", "TakePayment", "CollectMoney", "WaitForMess", "CleanTable",
               "BinRubbish"});
    Prefs().SetInt("StartingBillsTakenChickenRestaurant", 1000);
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    Prefs().SetFloat("Money", 40);
    Open();
    RunFor(1);
    ASSERT_EQ(StepName(), "UpgradeStack");
    const Onboarding& onboarding = *Registry().onboardingManager;
    // Compares the text, because the step's name is already UpgradeStack while its hint is still
    // waiting for money.
    const auto isShown = [&onboarding] {
        return onboarding.onboardingHelperText->GetText() == "Upgrade to carry more";
    };
    EXPECT_FALSE(isShown());

    // The next table is not this step's, and was paid for more than half.
    const BuyNewThing& pad = *Get("TablePad2").Get<BuyNewThing>();
    WalkTo(plan::kIndoorTables[1]);
    ASSERT_TRUE(RunUntil([] { return Registry().diamondRVForBuying->Owner().IsActive(); }, 3));
    RunFor(1);  // for the video to load
    finger->Tap(Registry().diamondRVForBuying->adButton->Owner());
    ASSERT_TRUE(RunUntil([&pad] { return pad.IsOpen(); }, 10));
    RunFor(1);
    // Buying a different pad must neither complete this step nor end its wait for money.
    EXPECT_EQ(StepName(), "UpgradeStack");

    MoneyBalance::Set(100);
    EXPECT_TRUE(RunUntil(isShown, 3));
}

TEST_F(OnboardingTest, TheHelperCardLeavesTheFryerAndTheSignOverItInView) {
    Completed({"TakeStartingMoney", "BuyCounter", "BuyFryer", "BuyTable"});
    Prefs().SetInt("StartingBillsTakenChickenRestaurant", 1000);
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    Open();
    ASSERT_TRUE(RunUntil([] { return StepName() == "TakeFries"; }, 10));
    const Vec3 fryer = Restaurant().chickenBucketMachine1->Owner().Position() + kUp;  // its oil
    const Widget& card = *Get("Helper/Background").Get<Widget>();
    const Widget& sign = *Get("CubeDown/Sign/Pointer").Get<Widget>();
    // Strictly less on both axes, so rectangles that only share an edge do not overlap.
    const auto overlap = [](const Rect& a, const Rect& b) {
        return glm::all(glm::lessThan(a.min, b.max)) && glm::all(glm::lessThan(b.min, a.max));
    };
    for (const Vec3 spot :
         {plan::kPlayerStart, plan::kCounterDropOff, plan::kIndoorTables[0], plan::kCounter + Vec3{-3, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.z);
        WalkTo(spot);
        RunFor(1);
        // Both have to be showing at every spot, otherwise the two checks below would pass without
        // proving anything.
        ASSERT_TRUE(card.Owner().IsActive() && sign.Owner().IsActive());
        EXPECT_FALSE(card.ScreenRect().Contains(Vec2{Camera::Main()->WorldToScreen(fryer)}));
        EXPECT_FALSE(overlap(card.ScreenRect(), sign.ScreenRect()));
    }
    // Walking about must not have changed the step, so all four spots were judged with the same
    // hint.
    EXPECT_EQ(StepName(), "TakeFries");
}

TEST_F(OnboardingTest, OnceItIsOverTheCounterKeepsItsBillsOverARestart) {
    withOnboarding = false;
    OwnPads({"CounterPad"});
    Prefs().SetInt("SavedMoneyCountCounterChickenRestaurant", 5);
    Open();
    EXPECT_EQ(Get("CounterMoney").Get<Moneys>()->openMoneycount, 5);
}

TEST_F(OnboardingTest, AFullFryerAndALongQueueArePointedOutExceptUnderAPanel) {
    withOnboarding = false;
    OwnPads({"CounterPad", "FryerPad1"});
    Open();
    MachineBase& fryer = *Restaurant().chickenBucketMachine1;
    const Object& forFryer = Get(fryer.Owner().name + "Pointer");
    const Object& forQueue = Get("LinePointer");
    EXPECT_FALSE(forFryer.IsActive());
    // The player does nothing, so the fryer fills to its limit and the queue grows until both are
    // pointed out.
    ASSERT_TRUE(RunUntil([&] { return forFryer.IsActive() && forQueue.IsActive(); }, 60));

    Registry().CloseAllClickableUIs();
    // Repeats the check that shows the pointer while the fryer is still full; with the other
    // controls closed it must stay hidden.
    fryer.CheckProcessedLimitFullWithUI();
    EXPECT_FALSE(forFryer.IsActive() || forQueue.IsActive());
    Registry().OpenAllClickableUIs();
    // Both come back as soon as the controls are opened, without another check of the fryer or the
    // queue.
    EXPECT_TRUE(forFryer.IsActive() && forQueue.IsActive());

    // Taking buckets makes room in the fryer, which must remove its pointer at once, with no frame
    // in between.
    fryer.GiveItemToPlayersHand(Hands());
    EXPECT_FALSE(forFryer.IsActive());
}

}  // namespace
}  // namespace spud
