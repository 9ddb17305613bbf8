/*
 * Follows bills from the places where they lie to the wallet or to a collector. A pile keeps its
 * count in the store and gives its bills to a player who walks over it; dropped bills are picked
 * up singly; a carrier stacks bills and hands them on. The tests compare three things that change
 * at different moments: the objects in the scene, the stored count and the balance.
 */
#include "idle/building/money.h"

#include "content/restaurant/money_pile.h"
#include "economy/balances.h"
#include "economy/pack_money_manager.h"
#include "idle/building/carried_money.h"
#include "idle/player/idle_character_collision.h"
#include "idle/tags.h"
#include "platform/physics/character_controller.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

// The Test in the middle is the id that AddPile hands to AddMoneyPile; if one changes, the other
// must follow, or the tests write a count that the pile does not read.
constexpr std::string_view kPileKey = "SavedMoneyCountTestChickenRestaurant";

class MoneyPileTest : public RestaurantTest {
protected:
    void SetUp() override { Open(); }

    /// Out of the player's reach, up the aisle.
    Moneys& AddPile(int startingCount = 0) {
        // Being out of reach matters because a touched bill leaves the pile, which would upset the
        // counts before a test looks at them.
        const Vec3 place = PlayerObject().Position() + 4.0f * kForward;
        Object& root = Instantiate([&](Object& object) {
            AddMoneyPile(object, "Pile", place, "Test").startingMoneyCount = startingCount;
        });
        Frames();
        return *root.GetInChildren<Moneys>();
    }
    static int Shown(const Object& under) { return static_cast<int>(under.GetAllInChildren<Money>().size()); }
};

TEST_F(MoneyPileTest, RestoresItsStoredBills) {
    struct Case {
        int starting, stored, shown, counted;
    };
    // A pile has room for 17 bills, so 20 stored become 17 in the scene and in the store. A
    // negative count is put back to 0. Starting bills are a minimum for what is shown and are not
    // added to the store: 3 starting and 1 stored show 3 and count 1.
    for (const Case c : {Case{0, 5, 5, 5}, Case{0, 20, 17, 17}, Case{1, -3, 1, 0}, Case{3, 1, 3, 1}}) {
        Prefs().SetInt(kPileKey, c.stored);
        EXPECT_EQ(Shown(AddPile(c.starting).Owner()), c.shown) << c.stored;
        EXPECT_EQ(Prefs().GetInt(kPileKey), c.counted) << c.stored;
    }
}

TEST_F(MoneyPileTest, TakesPaymentsUntilFullAndPaysThePlayerWhoWalksOverIt) {
    Prefs().SetInt(kPileKey, 15);
    Moneys& pile = AddPile();
    const Object& lastBill = pile.moneysInScene.back()->Owner();
    const Vec3 slot = lastBill.Position();
    // Of the 5 new bills only 2 fit, 15 + 2 = 17, and the bill that was last before must still lie
    // in its slot.
    pile.SetMoney(5, NewObject("Payer", slot + 3.0f * kForward), 1);
    RunFor(1.5);
    EXPECT_EQ(Prefs().GetInt(kPileKey), 17);
    EXPECT_THAT(lastBill.Position(), IsNear(slot));

    WalkTo(pile.Owner().Position());
    // The worth of a bill is read when it is credited and not when it is touched: 17 bills at 2
    // make 34.
    PackMoneyManager::Instance()->moneyObjectValue = 2;  // while the bills are in the air
    RunFor(1);
    EXPECT_EQ(MoneyBalance::Get(), 34);
    EXPECT_EQ(Shown(pile.Owner()), 0);
    EXPECT_EQ(Prefs().GetInt(kPileKey), 0);

    // The player is still standing on the pile, so 3 bills at 2 bring the balance from 34 to 40.
    pile.SetMoney(3, PlayerObject(), 1);
    RunFor(2.5);
    EXPECT_EQ(MoneyBalance::Get(), 40) << "bills that arrive under the player are collected too";
}

TEST_F(MoneyPileTest, ATouchedBillIsCreditedOnceHoweverTheVisitEnds) {
    // Three ways to cut a flight short: leaving for another scene, opening the game again, and a
    // quit announcement after which the game runs on. In the last case the bill is credited by the
    // quit and must not be credited again when its flight would have landed.
    const std::function<void()> endings[] = {[this] { Enter(kRestaurantBuildIndex); }, [this] { OpenAgain(); },
                                             [this] {
                                                 World::Current().AnnounceQuit();
                                                 RunFor(2);
                                             }};
    float expected = 0;
    for (const auto& end : endings) {
        Prefs().SetInt(kPileKey, 2);
        // Read before the visit ends, because the ending may replace the wallet. It adds up over
        // the rounds, since the balance carries over from one to the next.
        expected += PackMoneyManager::Instance()->moneyObjectValue;
        Money& bill = *AddPile().moneysInScene[1];
        // The second jump of the same bill must not take another one from the count, which goes
        // from 2 to 1, or pay twice.
        bill.Jump();
        bill.Jump();
        end();
        EXPECT_EQ(MoneyBalance::Get(), expected);
        EXPECT_EQ(Prefs().GetInt(kPileKey), 1);
    }
}

TEST_F(MoneyPileTest, DroppedBillsAreRoundedUpCollectedAndUsedAgain) {
    PackMoneyManager& wallet = *PackMoneyManager::Instance();
    const Vec3 start = PlayerObject().Position();
    Object& payer = NewObject("Payer", start + 5.0f * kForward);
    // 2.5 is rounded up to 3 bills, and the wallet later gains 3 times the worth of one.
    wallet.DropMoney(2.5f, 1, payer);
    RunFor(2);
    for (const Ref<Object>& bill : FindAllByTag(Tags::Money)) wallet.GetDroppedMoney(*bill);
    RunFor(1);
    EXPECT_EQ(wallet.money, 3 * wallet.moneyObjectValue);

    // Counted after the first drop has been collected, so the bills made for it are there to be
    // used again. The second drop of 3 must therefore leave the object count as it was.
    const int objects = World::Current().ObjectCount();
    wallet.DropMoney(3, 1, payer);
    Registry().playerCollision->InstantiateMoney();
    RunFor(3.5);
    EXPECT_EQ(FindAllByTag(Tags::Money).size(), 3u);
    EXPECT_EQ(World::Current().ObjectCount(), objects) << "nor does a burst leave anything behind";
}

using CarriedMoneyTest = RuntimeTest;

TEST_F(CarriedMoneyTest, ACollectorTakesWhatItNeedsAndLeavesTheRest) {
    Object& carrier = NewObject("Carrier");
    carrier.AddChild("MoneyStackPoint");
    carrier.Add<CharacterController>();
    auto& carried = carrier.Add<IdleMoneyManager>();
    // One less than the 6 bills lying about, so a bill has to stay on the ground.
    carried.maxMoneyCount = 5;
    for (int i = 0; i < 6; ++i) {
        Object& bill = NewObject("Bill");
        bill.tag = Tags::Money;
        bill.Add<BoxCollider>().AsTrigger();
    }
    RunFor(0.5);
    EXPECT_EQ(carried.stackingMoneyList.size(), 5u);

    Object& target = NewObject("Collector");
    target.tag = IdleMoneyCollector::kTag;
    Object& canvas = target.AddChild("Canvas");
    const Image& fill = canvas.AddChild("Image").Add<Image>();
    const Text& text = canvas.AddChild("TextMP").Add<Text>();
    target.Add<IdleMoneyCollector>().needMoneyCount = 4;
    target.Add<BoxCollider>().AsTrigger();
    // Time for a single bill to be handed over: 1 of 4 gives a fill of 0.25.
    RunFor(0.06);
    EXPECT_EQ(text.GetText(), "1$ / 4$");
    EXPECT_EQ(fill.FillAmount(), 0.25f);
    // The collector stops at its 4, which leaves 5 - 4 = 1 in the stack. Two tagged bills remain:
    // that one and the one that was never picked up.
    RunFor(1);
    EXPECT_EQ(carried.stackingMoneyList.size(), 1u);
    EXPECT_EQ(FindAllByTag(Tags::Money).size(), 2u);
}

}  // namespace
}  // namespace spud
