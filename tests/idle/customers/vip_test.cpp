/*
 * Follows VIP guests from their arrival through the offer dialog to eating, paying or walking out.
 * The fixture opens the shop, stops the walk-ins, stocks the counter and asks the spawner for a
 * guest, whose ring on the floor opens the dialog when the player steps onto it. A stored flag
 * decides whether acceptance is free, so a test that wants the paid case sets it before opening.
 * Patience, seating and the next spawn are then checked against the spawner's own timings.
 */
#include "content/restaurant/floor_plan.h"
#include "idle/building/money.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/table.h"
#include "idle/customers/vip_customer.h"
#include "idle/customers/vip_dialog.h"
#include "idle/customers/vip_spawner.h"
#include "idle/production/item_placer.h"
#include "idle/production/pool.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "platform/storage/store.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

using Vip = VIPCustomerManagerForRestaurant;
using VipState = Vip::States;

constexpr const char* kFreeKey = "vipPigRestaurantCustomerFreeOnce";

class VipTest : public RestaurantTest {
protected:
    /// With no walk-ins to take the buckets.
    void OpenShop(bool withTable = true) {
        OwnPads({"CounterPad", "FryerPad1"});
        if (withTable) OwnPads({"TablePad1"});
        Open();
        // This has to follow Open, since the spawner is reached through the registry of the
        // running shop.
        Registry().customerSpawnerForLine->Owner().SetActive(false);
    }

    static VIPCustomerSpawner& Spawner() { return *Registry().vipCustomerSpawner; }
    static ItemPlacer& Counter() { return *Registry().payDesk->Owner().Get<Reception>()->itemHolder; }
    static bool DialogIsOpen() { return Get("VipPanel").IsActive(); }

    Ref<Vip> SendInVip(int buckets) {
        while (buckets-- > 0)
            Counter().TakeItem(Restaurant().potatoBucketPool->SpawnAndGetObject(Vec3{0}), true);
        RunFor(0.6);
        // Raising the flag only requests a guest. Two frames let the spawner act on it before
        // currentCustomer is read, and the floor canvas then shows that the guest has arrived and
        // can be approached.
        Spawner().spawn = true;
        Frames(2);
        const Ref<Vip> vip = Spawner().currentCustomer->Owner().Get<Vip>();
        EXPECT_TRUE(RunUntil([&] { return vip->floorCanvas->IsActive(); }, 20));
        return vip;
    }
    void OpenDialog() {
        WalkTo(Get("VipRing").Position());
        // A failed ASSERT returns from this helper only, not from the test that called it.
        ASSERT_TRUE(RunUntil(DialogIsOpen, 2));
        RunFor(0.5);
    }
};

TEST_F(VipTest, TheFirstIsFreeTakesItsBatchPaysTwiceAndIsFollowedByAnother) {
    OpenShop();
    const Ref<Vip> vip = SendInVip(5);
    OpenDialog();
    // Closing the window neither accepts nor dismisses the guest. The player has to step off the
    // ring and back on to see the offer again.
    Tap("VipPanel/Window/CloseButton");
    RunFor(1);
    EXPECT_FALSE(DialogIsOpen());
    WalkTo(plan::kPlayerStart);
    OpenDialog();
    Tap("AcceptVipButton");
    EXPECT_FALSE(DialogIsOpen());
    EXPECT_EQ(Prefs().GetInt(kFreeKey), 1);
    EXPECT_FALSE(vip->CustomerAcceptedMe());
    // Acceptance takes its batch from the counter at once: 5 buckets less 3 leaves 2.
    EXPECT_EQ(Counter().ItemCount(), 2);
    PlayerObject().SetPosition(plan::kCashDesk);

    ASSERT_TRUE(RunUntil([&] { return vip->state == VipState::Eat; }, 10));
    RunFor(0.6);
    // A VIP sits 0.35 below the seat point, whereas a walk-in sits above it.
    EXPECT_THAT(vip->Owner().Position(), IsNear(vip->selectedSeat->Position() - kUp * 0.35f));
    // The table is fetched while the guest still exists, because it cannot be reached through the
    // guest once that is gone.
    const Table& table = *vip->selectedTable->Get<Table>();
    ASSERT_TRUE(RunUntil([&] { return !vip; }, 30));
    EXPECT_EQ(table.dirtySeats.size(), 1u);
    EXPECT_EQ(table.Moneys()->openMoneycount, 0);
    const std::vector<Ref<Money>> bills = FindAllByType<Money>();
    // The payment lies about as dropped bills and bypasses the table's money area, which stays at
    // 0. Two payments of the configured count are expected.
    EXPECT_EQ(std::count_if(bills.begin(), bills.end(), [](const auto& bill) { return bill->isDroppedMoney; }),
              2 * Restaurant().vipCustomerMoneyCount);
    EXPECT_TRUE(RunUntil([] { return Spawner().vipExistInScene; }, Spawner().maximumRespawnTimeInSeconds + 1));
}

TEST_F(VipTest, ALaterOneCostsAVideoAndGetsTheFirstSeatThatIsBought) {
    Prefs().SetInt(kFreeKey, 1);
    Prefs().SetFloat("Money", 500);
    OpenShop(false);
    const Ref<Vip> vip = SendInVip(1);
    OpenDialog();
    Tap("AcceptVipButton");
    RunFor(1);
    // With the free acceptance already spent, tapping the button does not settle the offer at
    // once: a second later the guest is still waiting for the player.
    EXPECT_EQ(vip->state, VipState::WaitForPlayer);
    ASSERT_TRUE(RunUntil([] { return Spawner().vipWaitingForTable; }, 10));
    // A whole patience period passes here without the guest leaving, so an accepted guest waiting
    // for a table is no longer on that clock.
    RunFor(Spawner().waitingTimeInSeconds);
    EXPECT_EQ(vip->state, VipState::Wait);

    WalkTo(plan::kIndoorTables[0]);
    EXPECT_TRUE(RunUntil([&] { return vip->state == VipState::Eat; }, 15));
    EXPECT_FALSE(Spawner().vipWaitingForTable);
}

TEST_F(VipTest, OneWhoLeavesOrWouldGetNothingDoesNotSpendTheFreeAcceptance) {
    OpenShop();
    for (const bool alreadyLeaving : {true, false}) {
        const Ref<Vip> vip = SendInVip(1);
        OpenDialog();
        Counter().GetItem();
        // In the first round a frame passes after the only bucket is gone, so the guest can begin
        // to leave before the acceptance arrives. In the second both fall within one frame and the
        // acceptance itself finds nothing to give. Neither may write the stored flag.
        if (alreadyLeaving) Frames();
        Get("VipRing").Get<VipPigRestaurantUI>()->AcceptedVipFree();
        EXPECT_EQ(vip->state, VipState::Leave);
        EXPECT_FALSE(DialogIsOpen());
        EXPECT_EQ(Prefs().GetInt(kFreeKey), 0);
        // Takes the player off the ring, so that the next round enters it anew.
        WalkTo(plan::kCashDesk);
        ASSERT_TRUE(RunUntil([&] { return !vip; }, 20));
    }
}

TEST_F(VipTest, EachHasItsOwnPatience) {
    OpenShop();
    const Ref<Vip> first = SendInVip(1);
    first->SetLeave();
    ASSERT_TRUE(RunUntil([&] { return !first; }, 20));
    const Ref<Vip> second = SendInVip(0);
    // The first guest was sent off early, and none of its waiting may carry over. The second is
    // still there half a second before its own limit and gone half a second after it.
    RunFor(Spawner().waitingTimeInSeconds - 0.5);
    EXPECT_EQ(second->state, VipState::WaitForPlayer);
    RunFor(1);
    EXPECT_EQ(second->state, VipState::Leave);
}

}  // namespace
}  // namespace spud
