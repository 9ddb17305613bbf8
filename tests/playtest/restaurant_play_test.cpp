/*
 * Plays the restaurant from the first purchase to the whole chain, and checks that money, pads and
 * piles survive restarts and trips to the levels. StartWith stores a level and a balance before
 * booting, and Serve then runs the Autopilot until a condition holds or time runs out. Serve also
 * lets the StuckWatch look at every check, so a customer who gets nowhere can fail any test that
 * serves. Books takes a plain copy of the state, which stays readable after the engine that it
 * came from is gone.
 */
#include <gtest/gtest-spi.h>

#include "content/restaurant/building/masonry.h"
#include "economy/money_manager.h"
#include "economy/pack_money_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/money.h"
#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/restaurant_components.h"
#include "platform/core/game_clock.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/monkey.h"
#include "playtest/scene_query.h"
#include "runner/level_manager.h"
#include "shell/scene_names.h"
#include "support/restaurant_test.h"
#include "support/stuck_watch.h"

namespace spud {
namespace {

constexpr float kTwoLevelsEarnings = 120;
constexpr double kHour = 3600;

bool InRestaurant() { return Scenes().ActiveIndex() == kRestaurantBuildIndex; }

/// Inactive ones too.
template <class T>
std::vector<Ref<T>> Every() {
    std::vector<Ref<T>> found;
    for (const Object* object : ObjectsWhere([](Object& o) { return static_cast<bool>(o.Get<T>()); }))
        found.push_back(object->Get<T>());
    return found;
}

int CountOpen(const std::vector<Ref<BuyNewThing>>& pads) {
    return static_cast<int>(
        std::count_if(pads.begin(), pads.end(), [](const auto& pad) { return pad->IsOpen(); }));
}

/// All that has to outlive closing the game, by name.
struct Books {
    // Holds three kinds of number under distinct keys: what has been paid on a pad, 1 or 0 for
    // whether it is open, and how many bills lie in a pile.
    std::map<std::string, float> entries;
    // Kept out of entries, because bills in flight are not restored as bills: their worth is
    // expected in the balance.
    int billsInTheAir = 0;
    bool partPaid = false;

    static Books Read() {
        Books books;
        for (const Ref<BuyNewThing>& pad : Every<BuyNewThing>()) books.Enter(*pad);
        for (const Ref<Money>& bill : FindAllByType<Money>()) {
            // An enabled collider marks a bill that lies in its pile; a bill on its way to the
            // player has it switched off. Three lying under one parent make an entry of 3 under
            // the parent's path.
            const bool lies = bill->Owner().Get<Collider>()->IsEnabled();
            lies ? ++books.entries[bill->Owner().Parent()->Path()] : ++books.billsInTheAir;
        }
        return books;
    }

    void Enter(const BuyNewThing& pad) {
        if (!pad.Owner().IsActive()) return;
        entries[pad.Owner().name + " paid"] = pad.OpenedPart();
        // Open counts only if the area that was bought is really there, so a pad that is restored
        // without its area shows as a difference.
        entries[pad.Owner().name + " open"] = pad.IsOpen() && pad.newArea->IsActive();
        partPaid |= pad.OpenedPart() > 0 && !pad.IsOpen();
    }
};

class RestaurantPlayTest : public RestaurantTest {
protected:
    /// Boots at level 3, where the restaurant opens, and gets there by its button.
    void StartWith(float money) {
        // Two past the first level is level 3. Both this and the money have to be stored before
        // Boot, which starts from them.
        LM::StoreIndex(kFirstLevelBuildIndex + 2);
        Prefs().SetFloat("Money", money);
        Boot();
        ASSERT_TRUE(Serve(InRestaurant, 10));
        RunFor(1);
    }

    /// Its prizes fly to the counter as they please, which would blur the books. Each visit restarts the wait.
    static void KeepTheGiftWheelWaiting() { Prefs().SetInt("SpinAdFree", 0); }

    [[nodiscard]] bool Serve(const std::function<bool()>& condition, double seconds) {
        // The condition is checked again and again while playing, which makes it the place for the
        // watch to look. Time spent in RunFor goes unwatched.
        const auto watched = [&] {
            watch.Look();
            return condition();
        };
        return Autopilot(*finger, PlayMode::Restaurant).PlayUntil(watched, seconds);
    }

    [[nodiscard]] bool BuyUpTo(int count, double seconds) {
        // The list is taken once and includes inactive pads, so pads that appear later are
        // counted. The count is a total, with those already open included, not a number of new
        // purchases.
        const std::vector<Ref<BuyNewThing>> pads = Every<BuyNewThing>();
        return Serve([&] { return CountOpen(pads) >= count; }, seconds);
    }

    /// Waits for a customer in the queue, and serves it.
    [[nodiscard]] bool MakesASale(const Ref<Line>& line) {
        if (!Serve([&] { return line && line->FirstCustomer(); }, 60)) return false;
        const Ref<Object> head = line->FirstCustomer();
        // A sale shows as a different customer, or none, at the head of the queue. Together the
        // two waits may take up to 300 seconds.
        return Serve([&] { return line->FirstCustomer() != head; }, 240);
    }

    StuckWatch watch;
};

TEST_F(RestaurantPlayTest, TwoLevelsEarningsGrowIntoTheWholeChain) {
    StartWith(kTwoLevelsEarnings);
    ASSERT_TRUE(BuyUpTo(3, 30)) << "the counter, a fryer and a table need no sale";
    // Every finds inactive pads too, so this asks for the whole chain and not just for the pads on
    // offer now.
    ASSERT_TRUE(BuyUpTo(Count(Every<BuyNewThing>()), kHour));
    EXPECT_GT(watch.CustomersSeen(), 100);
    EXPECT_FALSE(finger->IsDown());
    EXPECT_TRUE(MakesASale(Restaurant().driveThruLine)) << "which takes a packed box";
}

class RestaurantFrameRateTest : public RestaurantPlayTest, public testing::WithParamInterface<int> {};

TEST_P(RestaurantFrameRateTest, TheLoopPays) {
    framesPerSecond = GetParam();
    StartWith(kTwoLevelsEarnings);
    // Three pads can be had without a sale, so six asks for more than the opening purchases.
    EXPECT_TRUE(BuyUpTo(6, 300));
}

// The empty prefix leaves the tests named by suite, test and rate, such as one ending in /30.
INSTANTIATE_TEST_SUITE_P(, RestaurantFrameRateTest, testing::Values(30, 120),
                         testing::PrintToStringParamName());

TEST_F(RestaurantPlayTest, ReopeningAtAnyPointRestoresPadsPilesAndBalance) {
    // Before StartWith, so that the wait is already stored when the restaurant first loads.
    KeepTheGiftWheelWaiting();
    StartWith(kTwoLevelsEarnings);
    // One look at the books is a walk through the whole scene, so the moments are found more cheaply.
    const auto paying = [] {
        // The collider that the player stands in belongs to some child of a pad, so the pad is
        // looked for among its parents. It counts while it has been paid in part.
        const Ref<Collider> zone = Registry().playerCollision->colliderTouched;
        const Ref<BuyNewThing> pad = zone ? zone->Owner().GetInParent<BuyNewThing>() : nullptr;
        return pad && !pad->IsOpen() && pad->OpenedPart() > 0;
    };
    int partPayments = 0;
    int flights = 0;
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        // Every third round stops as soon as a pad is partly paid. The others play their full
        // time, from 10 to 32 seconds, so that the cuts fall at different moments. Running out of
        // time is fine here, so the result is dropped.
        std::ignore = Serve([&] { return round % 3 == 0 && paying(); }, 9 + round);
        // A pad that waits for its variant is open after a restart, which is not this test's concern.
        ASSERT_TRUE(Serve([] { return !Registry().clickableUIsClosed; }, 15));
        const Books before = Books::Read();
        const PackMoneyManager& wallet = *PackMoneyManager::Instance();
        // A bill in flight counts as earned: with two in the air, the balance after reopening must
        // be the wallet plus twice the value of a bill. It is worked out now because the wallet
        // does not outlive OpenAgain.
        const float balance = wallet.money + static_cast<float>(before.billsInTheAir) * wallet.moneyObjectValue;
        partPayments += before.partPaid;
        flights += before.billsInTheAir > 0;

        OpenAgain();
        // What the watch remembers belongs to the world that has just been closed.
        watch = {};
        RunFor(0.5);
        EXPECT_EQ(Books::Read().entries, before.entries);
        EXPECT_EQ(WalletBalance(), balance);
    }
    // Without these the test could pass although no round was ever cut during a payment or a
    // flight.
    EXPECT_GT(partPayments, 0);
    EXPECT_GT(flights, 0);
    EXPECT_GE(CountOpen(Every<BuyNewThing>()), 5);
}

TEST_F(RestaurantPlayTest, TenRoundTripsKeepTheBalanceAndLeaveNothingBehind) {
    KeepTheGiftWheelWaiting();
    StartWith(kTwoLevelsEarnings);
    // A tip jar that the player passes on the way out would fill its ring and pay for its video.
    Videos().SetMode(VideoMode::None);
    std::vector<int> objectCounts;
    for (int trip = 0; trip < 10; ++trip) {
        SCOPED_TRACE(testing::Message() << "trip " << trip);
        // A condition that never holds simply means playing for 25 seconds, so the result says
        // nothing.
        std::ignore = Serve([] { return false; }, 25);
        // Until every bill that was touched has landed.
        RunFor(2);
        const float balance = WalletBalance();
        ASSERT_TRUE(Autopilot(*finger, PlayMode::Runner).PlayUntil([] { return !InRestaurant(); }, 10));
        RunFor(2);
        // The levels have a money manager of their own, which must show the same balance as the
        // wallet did.
        EXPECT_EQ(MoneyManager::Instance()->money, balance);
        objectCounts.push_back(World::Current().ObjectCount());
        ASSERT_TRUE(Serve(InRestaurant, 10));
        EXPECT_EQ(WalletBalance(), balance);
    }
    // Compared with the count after the first trip, so objects that are made once and kept do no
    // harm, but one more on each trip does.
    EXPECT_THAT(objectCounts, testing::Each(objectCounts.front()));
}

TEST_F(RestaurantPlayTest, WithoutAModeItTakesTurnsFromAFreshInstall) {
    Boot();
    Autopilot pilot(*finger, PlayMode::Both);
    for (int turn = 1; turn <= 2; ++turn) {
        ASSERT_TRUE(pilot.PlayUntil(InRestaurant, 150));
        // Two levels are played before each visit: the first turn arrives at level 3, the second
        // at level 5.
        EXPECT_EQ(LM::Instance()->CurrentLevelNormal(), 1 + 2 * turn);
        pilot.Play(40);
        EXPECT_GE(CountOpen(Every<BuyNewThing>()), 2 + turn);
        ASSERT_TRUE(pilot.PlayUntil([] { return !InRestaurant(); }, 200));
    }
}

TEST_F(RestaurantPlayTest, ServesOnFromWhereverAMonkeyLeavesOff) {
    StartWith(2000);
    ASSERT_TRUE(BuyUpTo(8, 120));
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        // Short bouts too: a long one nearly always ends among the levels.
        Monkey(*finger, seed).Play(seed % 2 == 0 ? 12 : 2);
        RunFor(0.5);
        // The monkey may have left for the levels, so the way back comes first. The pay desk is
        // then looked up afresh, since the restaurant may have been loaded again.
        ASSERT_TRUE(Serve(InRestaurant, 200));
        EXPECT_TRUE(MakesASale(Registry().payDesk));
    }
}

TEST_F(RestaurantPlayTest, WalksRoundABarrierThatTheMeshDoesNotKnow) {
    StartWith(0);
    const Vec2 start = OnGround(PlayerObject().Position());
    Build([&](Scene& scene) {
        // A fence 3 wide and centred 1.5 ahead of the player, so the straight way to the point 7
        // ahead is shut and the player has to go round an end.
        AddPlayerBarrier(scene.Add("Fence"), start + Vec2{-1.5f, 1.5f}, start + Vec2{1.5f, 1.5f});
    });
    const Vec3 beyond = PlayerObject().Position() + kForward * 7.0f;
    WalkTo(beyond);
    EXPECT_THAT(PlayerObject().Position(), IsNear(beyond, 0.3f));
}

TEST_F(RestaurantPlayTest, TheWatchNoticesACustomerWhoGetsNowhere) {
    StartWith(kTwoLevelsEarnings);
    ASSERT_TRUE(Serve([] { return static_cast<bool>(FindByType<CustomerManager>()); }, 30));
    // At this speed a customer covers about 0.1 in the 10 seconds below.
    FindByType<CustomerManager>()->Owner().Get<NavAgent>()->speed = 0.01f;
    // Turns the check round: it passes only if the statement causes exactly one non-fatal failure
    // whose message contains this text. Otherwise a watch that never complains would go unnoticed
    // in the other tests.
    EXPECT_NONFATAL_FAILURE(std::ignore = Serve([] { return false; }, 10), "gets nowhere");
}

}  // namespace
}  // namespace spud
