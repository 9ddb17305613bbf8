/*
 * Runs the production machines in an opened restaurant and checks item counts, stack positions and
 * signs on a bucket's way from fryer to package, counter or bin. Pads are owned before the
 * restaurant opens, and the machines are then looked up in the opened scene. Items move either
 * because the player stands in a zone while time passes, or through direct calls on a machine
 * where a test needs exact timing or a bare machine of its own.
 */
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/item_placer.h"
#include "idle/production/packaging_machine.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class MachinesTest : public RestaurantTest {
protected:
    void OpenKitchen() {
        OwnPads({"CounterPad", "FryerPad1"});
        Open();
    }

    /// With nothing in its input.
    ChickenBucketPackagingMachine& OpenPackaging() {
        OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2", "TablePad3", "TablePad4", "TablePad5",
                 "GardenPad", "TablePad7", "TablePad8", "PackagingPad"});
        Open();
        auto& machine = *Get("PackagingTable").Get<ChickenBucketPackagingMachine>();
        // The machine starts with one to three buckets of its own, which would upset the exact
        // counts in the tests. The loop takes them out until the lookup returns null.
        EXPECT_THAT(machine.UnProcessedItemCount(), testing::AllOf(testing::Ge(1), testing::Le(3)));
        while (const Ref<Object> item = machine.FindLastItemToProcess()) Destroy(item);
        return machine;
    }

    // The seconds start after the walk has ended, and the player is left standing in the zone, so
    // its effect goes on during any later RunFor.
    void StandIn(std::string_view zone, double seconds) {
        WalkTo(Get(zone).Position());
        RunFor(seconds);
    }
};

TEST_F(MachinesTest, AFryerFillsFourColumnsStopsAtItsLimitAndRestartsWhenThereIsRoom) {
    OpenKitchen();
    ChickenBucketMachine& fryer = *Restaurant().chickenBucketMachine1;
    RunFor(30);
    ASSERT_EQ(fryer.ProcessedItemCount(), 8);
    EXPECT_FALSE(fryer.isWorking);
    EXPECT_TRUE(fryer.fullCanvas->IsActive());
    // Items go round the four columns in turn: item 5 is in column 5 % 4 = 1 on layer 5 / 4 = 1,
    // one step of 0.3 up.
    EXPECT_THAT(fryer.processedItems[5]->Position(), IsNear(fryer.lastStackPoint1->Position() + kUp * 0.3f));

    // A cycle is the process time, 0.6 s for the bucket and 0.2 s for each of its three handfuls.
    fryer.processTime = 2;
    // A cycle now takes 2 + 0.6 + 3 * 0.2 = 3.2 s, so the ninth bucket is missing at 3.1 s and
    // present at 3.6 s.
    fryer.IncreaseLimit(9);
    RunFor(3.1);
    EXPECT_EQ(fryer.ProcessedItemCount(), 8);
    RunFor(0.5);
    ASSERT_EQ(fryer.ProcessedItemCount(), 9);
    EXPECT_THAT(fryer.processedItems[8]->Position(), IsNear(fryer.lastStackPoint0->Position() + kUp * 0.6f));

    StandIn("FryerOut", 1);
    EXPECT_EQ(Hands().HandCount(), 4);
    EXPECT_TRUE(fryer.isWorking);
    EXPECT_FALSE(fryer.fullCanvas->IsActive());
    // Refilling the four buckets taken needs about 4 * 3.2 = 12.8 s, so 20 s would show a machine
    // that runs past its limit of 9.
    RunFor(20);
    EXPECT_EQ(fryer.ProcessedItemCount(), 9);
    EXPECT_EQ(fryer.processedItemCountTemp, 9);
}

TEST_F(MachinesTest, ADoubleColumnMachineDealsItsItemsInTurnAndFlashesItsFullSignOnce) {
    Open();
    Object& root = NewObject("Machine", {30, 0, 0});
    auto& machine = root.Add<DoubleStackMachine>();
    machine.lastStackPoint0 = machine.firstStackPoint0 = root.AddChild("Left", {-1, 1, 0});
    // The right point is set higher on purpose: item 2 is expected at x = 31 but y = 1 + 0.3, so
    // the height comes from the left point and not from the 5 here.
    machine.lastStackPoint1 = root.AddChild("Right", {1, 5, 0});
    machine.fullCanvas = root.AddChild("Full");
    Frames();
    // Taking from an empty machine must not push its count below zero.
    machine.GiveItemToPlayersHand(Hands());
    EXPECT_EQ(machine.processedItemCountTemp, 0);

    for (int i = 0; i < 3; ++i) {
        Object& point = *machine.ProcessedStackPoint(i);
        machine.TakeItemInLastStackPoint(point.AddChild("Item"), point);
        RunFor(0.5);
    }
    ASSERT_EQ(machine.ProcessedItemCount(), 3);
    EXPECT_THAT(machine.processedItems[1]->Position(), IsNear(Vec3{29, 1, 0}));
    EXPECT_THAT(machine.processedItems[2]->Position(), IsNear(Vec3{31, 1.3f, 0}));

    machine.limit = 1;
    machine.unProcessedItems.emplace_back(NewObject());
    EXPECT_TRUE(machine.CheckUnprocessedLimitFull());
    RunFor(1.5);
    // A second check while the sign is up must not extend its time. The sign is still on 1.5 s
    // after the first check and gone at 2.1 s, only 0.6 s after this one.
    machine.CheckUnprocessedLimitFull();
    EXPECT_TRUE(machine.fullCanvas->IsActive());
    RunFor(0.6);
    EXPECT_FALSE(machine.fullCanvas->IsActive());
}

TEST_F(MachinesTest, FiveBucketsMakeOnePackageAndStartTheNextBox) {
    ChickenBucketPackagingMachine& machine = OpenPackaging();
    EXPECT_TRUE(machine.zeroItemSign->IsActive());
    CarryBuckets(5);
    StandIn("PackagingIn", 1);
    EXPECT_EQ(machine.UnProcessedItemCount(), 5);
    EXPECT_FALSE(machine.zeroItemSign->IsActive());

    StandIn("PackagingRing", 8);
    ASSERT_EQ(machine.ProcessedItemCount(), 1);
    EXPECT_THAT(machine.processedItems[0]->Position(), IsNear(machine.lastStackPoint->Position()));
    // Four buckets fill a box, so the fifth is already lying in the next one.
    EXPECT_EQ(machine.itemsInsideBox.size(), 1u);
    EXPECT_FALSE(machine.interactable);

    StandIn("PackagingOut", 1);
    EXPECT_TRUE(Hands().HaveThisItemInHand(Tags::ChickenBucketPackage));
}

TEST_F(MachinesTest, RingsThatCompleteOverAFullBoxLoseNoBucket) {
    ChickenBucketPackagingMachine& machine = OpenPackaging();
    // Nine buckets are two full boxes and one over. Asking for a bucket on every frame also hits
    // the frames in which a full box is still in place, where a fifth must not go in.
    for (int i = 0; i < 9; ++i) machine.TakeItemsToMachine(Instantiate(machine.itemObject), {}, true);
    for (int frame = 0; frame < 240; ++frame) {
        machine.PackOneBucket();
        Frames();
        ASSERT_LE(machine.itemsInsideBox.size(), 4u);
    }
    EXPECT_EQ(machine.ProcessedItemCount(), 2);
    EXPECT_EQ(machine.itemsInsideBox.size(), 1u);
}

TEST_F(MachinesTest, TheCounterAndTheBinEachTakeOnlyTheirOwnFromAMixedStack) {
    OpenKitchen();
    // Without new customers nobody takes buckets off the counter while they are counted.
    Registry().customerSpawnerForLine->Owner().SetActive(false);
    ReceptionItemHolder& counter = *Get("Counter/DropOff").Get<ReceptionItemHolder>();
    Pool& dirtyPool = *Restaurant().dirtyPotatoBucketPool;
    const auto carryDirty = [&] { Hands().TakeObjectToHand(dirtyPool.SpawnAndGetObject(Vec3{0})); };
    // The dirty bucket goes in below the clean ones here and on top of them in the second half, so
    // both zones have to pick from a mixed stack.
    carryDirty();
    CarryBuckets(3);
    const int waiting = dirtyPool.Count();
    StandIn("BinZone", 1);
    EXPECT_EQ(Hands().HandCount(), 3);
    EXPECT_EQ(dirtyPool.Count(), waiting + 1);

    carryDirty();
    StandIn("CounterDropOff", 1.5);
    ASSERT_EQ(counter.ItemCount(), 3);
    EXPECT_THAT(counter.items[2]->Position(), IsNear(counter.itemPoint->Position() + kUp * 0.6f));
    ASSERT_EQ(Hands().HandCount(), 1);
    // The remaining bucket was the fourth in the stack and has to sink to the bottom place once
    // the three below it are gone.
    EXPECT_NEAR(Hands().handStackingList[0]->Position().y, Hands().handStackPoint->Position().y, 1e-3);

    EXPECT_FALSE(counter.zeroFoodSign->IsActive());
    while (counter.GetItem()) continue;
    EXPECT_TRUE(counter.zeroFoodSign->IsActive());
}

}  // namespace
}  // namespace spud
