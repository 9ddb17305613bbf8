/*
 * Checks how workers are introduced, hired and reset, and how the kitchen worker shares its
 * stations with the player. Hiring is tested through the worker's panel, with gems or a video, and
 * also by direct calls. Tests of the errands instead store the worker as bought before opening,
 * then wait for its state to change while the player stands somewhere that matters. Those waits
 * have generous limits, since the worker has to walk its whole round first.
 */
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "economy/gem_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/customers/payment.h"
#include "idle/player/filling_image_action.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/item_placer.h"
#include "idle/production/packaging_machine.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/staff/kitchen_worker.h"
#include "idle/staff/worker_companions.h"
#include "meta/pad_money_bag.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "shell/canvas_manager.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

using Errand = PigRestaurantPackagingWorker::States;

class WorkerTest : public RestaurantTest {
protected:
    // These look the object up on every call instead of keeping a reference, so they also work
    // after OpenAgain has replaced the scene.
    static Worker& Cashier() { return *Get("Staff/Cashier").Get<Worker>(); }
    static PigRestaurantPackagingWorker& Cook() {
        return *Get("KitchenWorker").Get<PigRestaurantPackagingWorker>();
    }
    static ReceptionItemHolder& Counter() { return *Get("CounterDropOff").GetInParent<ReceptionItemHolder>(); }
    static float Gems() { return GemManager::Instance()->currencyAmount; }
    static bool HasInput() {
        return Registry().joystickCanvas->IsActive() && Registry().settingsUI->IsActive();
    }

    // The player first steps 4 units away and then onto the worker's spot, so that the spot is
    // entered anew even if the player was already on it. A failed ASSERT in here leaves only this
    // helper, and the test goes on.
    void Interview(Worker& worker) {
        WalkTo(worker.Owner().Position() + kForward * -4.0f);
        WalkTo(worker.groundCanvas->Position());
        ASSERT_TRUE(RunUntil([&] { return worker.buyWorkerCanvas->IsActive(); }, 2));
        RunFor(0.5);
    }
    void Tap(Ref<Button> button) { finger->Tap(button->Owner()); }
    // Puts buckets straight on the machine's input, without the player's hands or any zone. They
    // come from the pool, so they can be sent back to it.
    static void FillPackingTable(int count) {
        for (int i = 0; i < count; ++i) {
            const Ref<Object> bucket =
                Restaurant().potatoBucketPool->SpawnAndGetObject(plan::kPackagingMachine);
            Restaurant().packagingMachine->TakeItemsToMachine(bucket, {}, true);
        }
    }
};

TEST_F(WorkerTest, APadBringsItsWorkerInWithAShot) {
    const GameData data = GameData::Load();
    const PadData& pad = data.unlockChain[data.staff.workers.front().after];
    // Follows the chain back from the pad's predecessor until the index is negative, so everything
    // before the pad is owned but not the pad itself. The first worker in the data has to be the
    // cashier, as the checks below look at that one.
    for (int i = pad.after; i >= 0; i = data.unlockChain[i].after) OwnPads({data.unlockChain[i].name});
    Open();
    RunFor(5);
    EXPECT_FALSE(Cashier().Owner().IsActive());

    Get(pad.name).Get<BuyNewThing>()->Open(false);
    ASSERT_TRUE(RunUntil([] { return Cashier().camera->IsActive(); }, 10));
    // Joystick and settings are hidden while the camera shows the worker, and must come back by
    // themselves.
    EXPECT_FALSE(HasInput());
    EXPECT_TRUE(RunUntil(HasInput, 6));
    EXPECT_TRUE(RunUntil([] { return Cashier().character->Get<Animator>()->CurrentState() == "Hand"; }, 10));
}

TEST_F(WorkerTest, GemsHireOnceAndForGood) {
    OwnAllPads();
    Open();
    // Brings the balance to one gem short of the price, whatever it was before. With a price of 30
    // and 4 gems it would add 25.
    GemManager::Instance()->IncreaseCurrencyAndSave(Cashier().needDiamondCount - 1 - Gems());
    Interview(Cashier());
    EXPECT_FALSE(HasInput());
    EXPECT_FALSE(Cashier().buyButton->interactable);
    Tap(Cashier().closeButton);
    RunFor(2);
    EXPECT_TRUE(HasInput()) << "the panel must stay shut under a player who has not moved";

    // Now the balance is exactly the price, so it has to end at zero.
    GemManager::Instance()->IncreaseCurrencyAndSave(1);
    Interview(Cashier());
    Tap(Cashier().buyButton);
    EXPECT_EQ(Gems(), 0);
    EXPECT_TRUE(HasInput());
    EXPECT_FALSE(CanvasManager::Instance()->isCanvasOpen);
    EXPECT_TRUE(Cashier().camera) << "it goes at the next start";
    GemManager::Instance()->IncreaseCurrencyAndSave(50);
    // Raises the click directly, since the panel is shut and a tap could not reach the button. A
    // worker already hired must not cost gems again.
    Cashier().buyButton->onClick.Raise();
    EXPECT_EQ(Gems(), 50);

    OpenAgain();
    EXPECT_TRUE(Cashier().Bought());
    EXPECT_FALSE(Cashier().camera);
    EXPECT_FALSE(Cashier().groundCanvas->IsActive());
}

TEST_F(WorkerTest, OnlyAVideoWatchedToTheEndHires) {
    OwnAllPads();
    Open();
    Interview(Cashier());
    // The order matters: the check at the top of each round judges the video of the round before,
    // so Reward has to come last and is judged after the loop. The panel is opened only once, so
    // it must survive a skipped and a failed video.
    for (const VideoMode mode : {VideoMode::Skip, VideoMode::Fail, VideoMode::Reward}) {
        EXPECT_FALSE(Cashier().Bought());
        Videos().SetMode(mode);
        Tap(Cashier().adButton);
        RunFor(10);
    }
    EXPECT_TRUE(Cashier().Bought());
    EXPECT_FALSE(Cashier().buyWorkerCanvas->IsActive());
    EXPECT_TRUE(HasInput());
}

TEST_F(WorkerTest, AnotherOpenPanelIsLeftAlone) {
    OwnAllPads();
    Open();
    // An empty object stands in for some other panel. Neither the cashier's attempt to open its
    // own nor a hire may close it or give the controls back.
    CanvasManager::Instance()->OpenCanvas(NewObject());
    Cashier().OpenCanvas();
    EXPECT_FALSE(Cashier().buyWorkerCanvas->IsActive());
    EXPECT_TRUE(Registry().joystickCanvas->IsActive());
    Cook().EmployeeHired(true);
    EXPECT_TRUE(CanvasManager::Instance()->isCanvasOpen);
    EXPECT_TRUE(Registry().clickableUIsClosed);
}

TEST_F(WorkerTest, ACashierServesWithThePlayerInItsZoneAndWalksHomeWhenReset) {
    OwnAllPads();
    Open();
    // Has to be read before the hire, which sends the cashier away from this place.
    const Vec3 home = Cashier().Owner().Position();
    Cashier().EmployeeHired(false);
    CarryBuckets(8);
    WalkTo(plan::kCounterDropOff);
    RunFor(1.5);
    WalkTo(plan::kCashDesk);
    // The load has to bring the counter to 3 or more first, otherwise this wait would end at once.
    ASSERT_TRUE(RunUntil([] { return Counter().ItemCount() < 3; }, 90));
    // The player stands at the cash desk as well, but the payment belongs to the cashier.
    EXPECT_FALSE(Registry().payment->paymentActiveForPlayer);

    Cashier().ResetWorker();
    ASSERT_TRUE(RunUntil([] { return Cashier().groundCanvas->IsActive(); }, 10));
    EXPECT_THAT(Cashier().Owner().Position(), IsNear(home, 1.1f));
}

TEST_F(WorkerTest, TheKitchenWorkerLeavesThePackingToAPlayerOnTheRing) {
    OwnAllPads();
    Prefs().SetInt("WorkerBoughtKitchenWorker", 1);
    Open();
    WalkTo(Get("PackagingRing").Position());
    ASSERT_TRUE(RunUntil([] { return Cook().state == Errand::AddBurgerToPackaging; }, 200));
    // Gives the table plenty to pack, so that a lack of buckets cannot be why the worker stays
    // away from the ring.
    FillPackingTable(20);
    ASSERT_TRUE(RunUntil([] { return Cook().state != Errand::AddBurgerToPackaging; }, 20));
    EXPECT_NE(Cook().state, Errand::Packaging);

    WalkTo(Get("PackagingOut").Position());
    ASSERT_TRUE(RunUntil([] { return Cook().state == Errand::Packaging; }, 200));
    RunFor(2);
    WalkTo(Get("PackagingRing").Position());
    // Whoever has the ring keeps it: the player's return does not interrupt the worker.
    EXPECT_FALSE(Cook().packaging->activeForPlayer);
    ASSERT_TRUE(RunUntil([] { return Cook().state == Errand::StackBurger; }, 60));
    RunFor(2);
    // The player gets the ring once the worker has left, without having to step off and on again.
    EXPECT_TRUE(Cook().packaging->activeForPlayer);
}

TEST_F(WorkerTest, TheKitchenWorkerPacksAfterThePlayerStepsOffTheRingIntoTheMoneyBagBesideIt) {
    OwnAllPads();
    Prefs().SetInt("WorkerBoughtKitchenWorker", 1);
    Open();
    // The drive-thru pad's bag lies so near the ring that the player is in both for a step.
    const PadMoneyBag& pad = *Get("DriveThruPad").Get<PadMoneyBag>();
    const Object& bag = Instantiate(pad.moneyRV, pad.moneyRVPoint->Position(), kNoRotation);
    WalkTo(Get("PackagingRing").Position());
    ASSERT_TRUE(Cook().packaging->playerOnFilling);
    WalkTo(bag.Position());
    // Makes sure that the bag is the last thing touched. The ring must still notice that the
    // player has left it, or the worker would wait for the ring forever.
    ASSERT_EQ(Registry().playerCollision->colliderTouched.Get(), bag.Get<Collider>().Get());

    FillPackingTable(20);
    EXPECT_TRUE(RunUntil([] { return Cook().state == Errand::Packaging; }, 200));
}

TEST_F(WorkerTest, TheKitchenWorkerStopsAtFullStocksAndGoesOnWhenTheyShrink) {
    OwnAllPads();
    Prefs().SetInt("WorkerBoughtKitchenWorker", 1);
    Open();
    Cook().stockLimit = 3;
    // It shares the fryer's zone with a player who takes a load too.
    WalkTo(Cook().burgerStackPoints[0]->Position());
    // No cashier is bought and the player stays at the fryer, so nothing is sold and the stocks
    // can only grow until the worker rests.
    RunFor(400);
    EXPECT_EQ(Cook().state, Errand::Wait);
    // The count may pass the limit of 3, because a load fetched while the stock was still short is
    // put down whole.
    EXPECT_THAT(Counter().ItemCount(), testing::AllOf(testing::Ge(3), testing::Le(6)));
    EXPECT_THAT(Restaurant().packagingMachine->ProcessedItemCount(),
                testing::AllOf(testing::Ge(3), testing::Le(4)));

    while (const Ref<Object> bucket = Counter().GetItem()) bucket->Get<PoolObject>()->SendBackToPool();
    // With the counter emptied the stock is below the limit again, which has to wake the worker
    // from Wait.
    EXPECT_TRUE(RunUntil([] { return Counter().ItemCount() > 0; }, 30));
}

TEST_F(WorkerTest, WithThePackingRingOffTheKitchenWorkerTakesEveryLoadToTheCounter) {
    OwnAllPads();
    Prefs().SetInt("WorkerBoughtKitchenWorker", 1);
    Open();
    Cook().packaging->Owner().SetActive(false);
    const int waiting = Restaurant().packagingMachine->UnProcessedItemCount();
    const int start = Counter().ItemCount();
    ASSERT_TRUE(
        RunUntil([&] { return Counter().ItemCount() >= start + 2 * Cook().stack->maxObjectCountInHand; }, 300));
    // Two full loads reached the counter, and not one bucket went to the packing table in between.
    EXPECT_EQ(Restaurant().packagingMachine->UnProcessedItemCount(), waiting);
    ASSERT_EQ(Cook().lines.size(), 1);
    EXPECT_EQ(Cook().lines[0], Registry().payDesk);
}

}  // namespace
}  // namespace spud
