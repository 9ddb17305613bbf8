/*
 * Plays the walk-in queue in simulated time and checks what guests, pay desk, tables and spawner
 * hold at each stage. Most tests open a restaurant with chosen pads already owned, then walk the
 * player or stock the counter directly and read the outcome through the shared registry. A guest
 * moves from the line to the reception wait, gets paid for, takes a seat, eats, and leaves a dirty
 * seat that blocks the next sale until it is cleaned. The last test needs no restaurant and drives
 * a bare line.
 */
#include "content/restaurant/floor_plan.h"
#include "idle/building/money.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/table.h"
#include "idle/customers/walk_in_customer.h"
#include "idle/player/character_animation.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/item_placer.h"
#include "idle/production/pool.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

using WalkIn = CustomerManagerForRestaurant;
using State = WalkIn::States;

class CustomersTest : public RestaurantTest {
protected:
    /// Waits until the first guest shows its order.
    Ref<WalkIn> OpenShop(bool withTable) {
        // Pads are marked as owned before Open, so the shop comes up with them already bought and
        // no test time goes into buying them.
        OwnPads({"CounterPad", "FryerPad1"});
        if (withTable) OwnPads({"TablePad1"});
        Open();
        // Head() is tested before the bubble is read, because the queue is still empty for the
        // first part of the wait.
        EXPECT_TRUE(RunUntil([] { return Head() && Bubble(*Head()).bubble->IsActive(); }, 30));
        return Head();
    }

    // Looks the head up afresh on each call, so the result changes as the queue advances. It is
    // null while nobody is in line, which makes dereferencing it valid only after a guest has
    // arrived, as OpenShop ensures.
    static Ref<WalkIn> Head() {
        const Ref<Object> head = Registry().payDesk->FirstCustomer();
        return head ? head->Get<WalkIn>() : nullptr;
    }
    static CustomerUI& Bubble(const WalkIn& guest) { return *guest.Owner().Get<CustomerUI>(); }
    static Reception& Counter() { return *Registry().payDesk->Owner().Get<Reception>(); }
    static Table& FirstTable() { return *Get("TablePad1/NewArea/Table").Get<Table>(); }

    // Fills the counter straight from the pool, so the player neither carries anything nor leaves
    // its place. The 0.6 s afterwards is part of the helper: callers go on with the goods already
    // delivered.
    void Stock(int buckets) {
        for (int i = 0; i < buckets; ++i)
            Counter().itemHolder->TakeItem(Restaurant().potatoBucketPool->SpawnAndGetObject(Vec3{0}), true);
        RunFor(0.6);
    }
};

TEST_F(CustomersTest, AWalkInOrdersPaysEatsTipsLeavesAndIsReplaced) {
    const Ref<WalkIn> guest = OpenShop(true);
    // Read before anything is delivered, so the later checks compare against the order as it was
    // first placed.
    const int wanted = guest->currentOrder.countsToTakeMeatInLines;
    EXPECT_EQ(Bubble(*guest).orderCount->GetText(), std::to_string(wanted));
    EXPECT_FALSE(Registry().payment->ColliderIsEnable());

    CarryBuckets(wanted);
    WalkTo(plan::kCounterDropOff);
    ASSERT_TRUE(RunUntil([&] { return guest->state == State::WaitInReception; }, 2));
    EXPECT_EQ(Count(guest->foodsBought), wanted);
    EXPECT_EQ(Counter().itemHolder->ItemCount(), 0);

    WalkTo(plan::kCashDesk);
    ASSERT_TRUE(RunUntil([&] { return guest->state == State::Eat; }, 10));
    // The sale pays into the desk's own money area, while the single tip checked further down goes
    // to the table's. The two counts must not mix.
    EXPECT_EQ(Counter().moneyArea->openMoneycount, Restaurant().customerMoneyCount);
    RunFor(0.6);
    // A seated walk-in is held 0.2 above the seat point. Once it leaves, its height has to come
    // back to 0.
    EXPECT_THAT(guest->Owner().Position(), IsNear(guest->selectedSeat->Position() + kUp * 0.2f));
    EXPECT_THAT(Head()->targetPosition, IsNear(plan::kQueueHead));

    ASSERT_TRUE(RunUntil([&] { return guest->state == State::Leave; }, 8));
    EXPECT_EQ(FirstTable().Moneys()->openMoneycount, 1);
    // Asserted rather than expected, because the next line indexes the first entry.
    ASSERT_EQ(FirstTable().dirtySeats.size(), 1u);
    EXPECT_TRUE(FirstTable().dirtySeats[0].dirtyBucket->IsActive());
    // Taken while the guest is already leaving, so only a new arrival can push the count above it.
    const int staying = Registry().customerSpawnerForLine->totalCustomerCount;
    RunFor(1);
    EXPECT_NEAR(guest->Owner().Position().y, 0, 1e-3);
    ASSERT_TRUE(RunUntil([&] { return !guest; }, 20));
    EXPECT_TRUE(RunUntil([&] { return Registry().customerSpawnerForLine->totalCustomerCount > staying; }, 15));
}

TEST_F(CustomersTest, TheDeskStaysShutUntilASeatIsBoughtOrCleaned) {
    Prefs().SetFloat("Money", 30);
    OpenShop(false);
    // Nine buckets have to serve three guests: two who dirty both seats, and a third who must hold
    // its food at the desk with nowhere to sit.
    Stock(9);
    EXPECT_TRUE(Bubble(*Head()).imageInsideBubble->IsActive());
    WalkTo(plan::kCashDesk);
    RunFor(3);
    EXPECT_EQ(Counter().moneyArea->openMoneycount, 0);

    // Standing on the table's pad for 4 s spends the stored money on it. That opens the first
    // seats and lets the desk sell again.
    WalkTo(plan::kIndoorTables[0]);
    RunFor(4);
    WalkTo(plan::kCashDesk);
    ASSERT_TRUE(RunUntil([] { return FirstTable().dirtySeats.size() == 2; }, 30));
    EXPECT_EQ(Head()->state, State::WaitInReception);
    EXPECT_FALSE(Registry().payment->ColliderIsEnable());

    // Half a second here puts both dirty buckets in the player's hands, yet the desk stays shut.
    // The seats count as free only about a second after the pick-up, so the collider is checked on
    // both sides of that delay.
    WalkTo(plan::kIndoorTables[0] + kForward * 1.5f);
    RunFor(0.5);
    EXPECT_EQ(Hands().HandCount(), 2);
    EXPECT_FALSE(Registry().payment->ColliderIsEnable());
    RunFor(1);
    EXPECT_TRUE(Registry().payment->ColliderIsEnable());
    EXPECT_EQ(Restaurant().tableManager->TableCount(), 1);
    EXPECT_THAT(Restaurant().tableManager->dirtyTables, testing::IsEmpty());
}

TEST_F(CustomersTest, AHeadWithSomethingElseAheadOfItKeepsFacingTheCounter) {
    const Ref<WalkIn> guest = OpenShop(true);
    const Object& self = guest->Owner();
    // The stranger has no customer component and stands 3 to the side, so a guest that turned
    // towards whatever is in front of it would look away from the counter.
    guest->SetCustomerInFrontInLine(NewObject("Stranger", self.Position() + self.Right() * 3.0f));
    RunFor(1);
    EXPECT_EQ(guest->state, State::Line);
    Vec3 toCounter = Registry().payDesk->Owner().Find("LookAtPoint")->Position() - self.Position();
    // Height is dropped because only the heading matters. A dot product above 0.95 allows roughly
    // 18 degrees of error.
    toCounter.y = 0;
    EXPECT_GT(glm::dot(glm::normalize(toCounter), self.Forward()), 0.95f);
}

TEST_F(CustomersTest, ACashiersSaleDoesNotInterruptThePlayerElsewhere) {
    const Ref<WalkIn> guest = OpenShop(true);
    Stock(3);
    WalkTo(Get("FryerOut").Position());
    // The sale is triggered directly while the player stands at the fryer. It must send the guest
    // to a table without clearing or replacing the collider the player is touching.
    Registry().payment->Action(true, *Hands().animation);
    EXPECT_EQ(guest->state, State::GoToTable);
    ASSERT_TRUE(Registry().playerCollision->colliderTouched);
    EXPECT_EQ(Registry().playerCollision->colliderTouched->Owner().name, "FryerOut");
}

TEST_F(CustomersTest, EachSeatKeepsItsOwnPlateAndStainInWhateverOrderGuestsFinish) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    Open();
    Table& table = FirstTable();
    // Copied up front, because the table's own lists shrink as seats are taken and could no longer
    // tell which plate and stain belonged to which seat.
    const std::vector<Ref<Object>> seats = table.seats, plates = table.plates, stains = table.dirts;
    for (int guest = 0; guest < 2; ++guest) {
        // Index 0 is right both times: the first guest's seat and plate have left the lists, so
        // what was entry 1 has moved to the front.
        ASSERT_EQ(table.RandomSeatNumber(), 0);
        EXPECT_EQ(table.GetSeatToSit(0), seats[guest]);
        EXPECT_EQ(table.GetPlate(0), plates[guest]);
    }
    EXPECT_FALSE(Restaurant().tableManager->GetRandomTable());

    // The second guest finishes first. Its stain must follow the seat it sat on, not the order in
    // which guests finish.
    table.SetDirty(0, *seats[1], {}, *plates[1]);
    EXPECT_FALSE(stains[0]->IsActive());
    EXPECT_TRUE(stains[1]->IsActive());
    table.SetClean(true);
    EXPECT_FALSE(stains[1]->IsActive());
    // Only the cleaned seat returns to the free lists. The first guest still occupies the other,
    // so each list ends with one matching entry.
    table.TakeDirtyBucket(Hands());
    RunFor(1.1);
    EXPECT_THAT(table.seats, testing::ElementsAre(seats[1]));
    EXPECT_THAT(table.plates, testing::ElementsAre(plates[1]));
    EXPECT_THAT(table.dirts, testing::ElementsAre(stains[1]));
}

TEST_F(CustomersTest, GuestsWaitAtTheDoorOnlyOnALaterVisitAndExtraOnesStopAtTheCap) {
    OwnPads({"CounterPad", "FryerPad1", "TablePad1"});
    Boot();
    const auto guestsOnArrival = [this] {
        Scenes().Load(kRestaurantBuildIndex);
        Frames(4);
        return Count(FindAllByType<WalkIn>());
    };
    EXPECT_EQ(guestsOnArrival(), 0);
    RunFor(6.9);
    EXPECT_EQ(Count(FindAllByType<WalkIn>()), 0) << "the first set off after 7 s at the soonest";
    // The second load is the later visit, so guests are already present after a few frames.
    EXPECT_THAT(guestsOnArrival(), testing::AnyOf(1, 2));

    const CustomerSpawnerForLine& spawner = *Registry().customerSpawnerForLine;
    RunFor(44);
    EXPECT_EQ(spawner.totalCustomerCount, 5);
    // A coarse frame rate keeps the long wait affordable: 900 s at 10 frames per second is 9000
    // frames.
    framesPerSecond = 10;
    RunFor(900);
    const Line& queue = *Registry().payDesk;
    ASSERT_EQ(Count(queue.customersInLine), spawner.maxCustomerCount);
    for (const Ref<Object>& guest : queue.customersAll)
        EXPECT_THAT(guest->Position(), IsNear(guest->Get<WalkIn>()->targetPosition, 0.5f));
}

TEST_F(RuntimeTest, AQueueMovesUpAndSharesItsLastNodeWhenItOutgrowsThem) {
    Object& root = NewObject("Line", {0, 0, 10});
    Line& line = root.Add<Line>();
    line.lineAxis = Line::LineAxis::Z;
    line.lineDistance = 1.5f;
    // Places count from 1 at the line's own position: place 3 lies two gaps back, 10 - 2 * 1.5 =
    // 7.
    EXPECT_THAT(line.GetLinePosition(3), IsNear(Vec3{0, 0, 7}));
    // Removing from a line that holds nobody must be harmless.
    line.RemoveCustomerFromLine("", true);

    line.lineType = Line::LineType::Node;
    line.nodesParent = NewObject();
    // Two nodes for three guests, so the third has to share the last one at x = 2.
    for (const float x : {1.0f, 2.0f}) line.nodesParent->AddChild("Node", kRight * x);
    std::vector<Ref<CustomerManager>> guests;
    for (int i = 0; i < 3; ++i) {
        Object& guest = NewObject();
        guests.emplace_back(guest.Add<CustomerManager>());
        // The guest is added while the one before it is still recorded as last. Only then does it
        // become the last itself.
        line.AddCustomerToLineAndSetTargetPosition(guest, false);
        line.SetLastCustomer(guest);
    }
    EXPECT_EQ(guests[2]->targetPosition.x, 2);
    EXPECT_TRUE(guests[1]->CustomerInFrontInLine());

    line.RemoveCustomerFromLine("", true);
    // With the first guest gone, the second moves from node 2 to node 1 and has nobody in front
    // any more.
    EXPECT_EQ(guests[1]->targetPosition.x, 1);
    EXPECT_FALSE(guests[1]->CustomerInFrontInLine());
}

}  // namespace
}  // namespace spud
