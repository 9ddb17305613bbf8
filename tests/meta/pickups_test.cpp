/*
 * Plays pickups in a running restaurant: one is spawned on request, the player walks onto it, and
 * a tap takes or shuts its offer. The fixture first stills the spawner and pins its points to one
 * spot, so what turns up later was asked for by the test or follows from its steps. The checks
 * read the wallet, the gems, the tagged objects and the store, where `FirstFree` at 0 makes the
 * next offer free and 1 means that favour is used up. The area test at the end builds a small
 * scene of its own instead.
 */
#include <set>

#include "content/restaurant/floor_plan.h"
#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/upgrades.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "idle/player/joystick_control.h"
#include "idle/tags.h"
#include "meta/pad_money_bag.h"
#include "meta/rv_kinds.h"
#include "meta/rv_spawner.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/scene_query.h"
#include "shell/extension_methods.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The two points lie three units apart along x, so walking from one to the other takes the player
// onto a pickup at kSpot or off it again.
const Vec3 kSpot{1.5f, 0, -7};
const Vec3 kAway{-1.5f, 0, -7};

class PickupsTest : public RestaurantTest {
protected:
    /// Pickups come only when asked for, at kSpot, and a successor after `delay` seconds.
    void OpenQuietly(float delay = 1e4f) {
        Open();
        RVSpawner& spawner = *RVSpawner::Instance();
        // Sequences already under way would bring pickups of their own and upset the tests that
        // count them.
        spawner.StopAllSequences();
        // Equal bounds leave the random delay no room, so a successor comes after exactly `delay`.
        // The default of 10000 seconds outlasts the tests that use it, which keeps successors out
        // of them.
        spawner.minRandomTime = spawner.maxRandomTime = delay;
        for (MainRV& entry : spawner.rvs) entry.randomPoints = {NewObject("Point", kSpot)};
    }

    static std::vector<Ref<Object>> Pickups() { return FindAllByTag(Tags::RV); }
    static float Wallet() { return PackMoneyManager::Instance()->money; }

    Ref<RV> Spawn(RvTypes kind) {
        RVSpawner::Instance()->InstantaiteRV(kind, 0);
        // The new pickup needs these frames to appear before it is looked up; the last tagged
        // object is then taken to be the new one.
        Frames(2);
        return RV::Of(*Pickups().back());
    }

    void StandAt(Vec3 point) {
        WalkTo(point);
        RunFor(0.5);
    }

    /// Answers with the pickup's root.
    Ref<Object> TakeForFree(RvTypes kind) {
        // Using up the free offer sets this to 1, so it is put back before each spawn.
        Prefs().SetInt("FirstFree", 0);
        const Ref<RV> offer = Spawn(kind);
        // The root is fetched before the tap, because the offer may no longer exist once it has
        // been used.
        const Ref<Object> root = offer->Owner().Parent();
        StandAt(kSpot);
        finger->Tap(offer->adBtn->Owner());
        RunFor(0.5);
        EXPECT_FALSE(offer && offer->Owner().IsActive()) << "a used pickup is put away";
        return root;
    }

    /// Steps on and off with an empty wallet until the pad's chance comes up.
    Ref<MoneyBag> RunDryAt(Vec3 pad, Vec3 beside) {
        // The bag comes by chance, so the loop stops at the first one and gives up after 30
        // rounds. With none there, `at(0)` below throws and the test fails.
        for (int tries = 0; tries < 30 && Pickups().empty(); ++tries) {
            StandAt(pad);
            StandAt(beside);
        }
        return Pickups().at(0)->GetInChildren<MoneyBag>(Inactive::Include);
    }
};

TEST_F(PickupsTest, OnlyTheFirstIsFree) {
    OpenQuietly();
    const Ref<RV> first = Spawn(RvTypes::diamondBag);
    StandAt(kSpot);
    EXPECT_TRUE(first->textBtnFree->IsActive());
    EXPECT_FALSE(first->adImage->IsActive());
    const float gems = GemManager::Instance()->currencyAmount;
    finger->Tap(first->adBtn->Owner());
    RunFor(3);
    EXPECT_EQ(GemManager::Instance()->currencyAmount, gems + 3);

    const Ref<RV> second = Spawn(RvTypes::moneyBag);
    // The player still stands on kSpot from the first pickup, so this offer opens without any
    // walking.
    RunFor(0.5);
    EXPECT_FALSE(second->textBtnFree->IsActive());
    EXPECT_TRUE(second->adImage->IsActive());
}

TEST_F(PickupsTest, MoneyBagsPayWhatTheyShowAndGrowToTheirLimit) {
    OpenQuietly();
    StandAt(kSpot);
    // A bag pays the stored amount, and the next is worth 20 more but at most 500: 480 pays 480
    // and leaves 500. A stored 0 or a negative amount counts as 100, so -5 pays 100 and leaves
    // 120.
    const struct {
        int stored, paid, next;
    } kCases[] = {{100, 100, 120}, {480, 480, 500}, {500, 500, 500}, {0, 100, 120}, {-5, 100, 120}};
    for (const auto& row : kCases) {
        Prefs().SetInt("MoneyValueMoneyBag", row.stored);
        Prefs().SetInt("FirstFree", 0);
        const Ref<RV> bag = Spawn(RvTypes::moneyBag);
        RunFor(0.5);
        EXPECT_EQ(TextOf("PickupCard/Reward"), std::to_string(row.paid));
        const float before = Wallet();
        finger->Tap(bag->adBtn->Owner());
        // The bills take time to arrive, so the wallet is compared after they have landed.
        RunFor(6);
        EXPECT_EQ(Wallet() - before, row.paid);
        EXPECT_EQ(Prefs().GetInt("MoneyValueMoneyBag"), row.next);
    }
}

TEST_F(PickupsTest, ABagPaysInFullWhenTheGameQuitsWhileItsBillsFly) {
    OpenQuietly();
    const Ref<RV> bag = Spawn(RvTypes::moneyBag);
    StandAt(kSpot);
    const float before = Wallet();
    finger->Tap(bag->adBtn->Owner());
    // Two frames let the tap register but leave the bills in the air. The stored balance must
    // therefore hold the full 100 from the moment of taking, not from the landing of the bills.
    Frames(2);
    Reopen();
    EXPECT_EQ(Prefs().GetFloat("Money"), before + 100);
}

TEST_F(PickupsTest, EveryEndBringsOneSuccessor) {
    // Three seconds is short enough to wait for, and the 3.2 seconds run after each ending leave
    // room for one successor. A second request from the same ending would show up as two pickups.
    OpenQuietly(3);
    const std::function<void(RV&)> kEnds[] = {
        [this](RV& offer) {
            // Shutting the offer must hold while the player stays on the spot; the pickup itself
            // has to be gone once the player has walked off.
            StandAt(kSpot);
            finger->Tap(offer.closeBtn->Owner());
            RunFor(1);
            EXPECT_FALSE(offer.canvas->IsActive()) << "it stays shut";
            WalkTo(kAway);
        },
        [this](RV&) {
            // Two visits without a tap also use a pickup up.
            for (const Vec3 point : {kSpot, kAway, kSpot, kAway}) WalkTo(point);
        },
        [this](RV&) { RunFor(60.1); },
        [this](RV& offer) {
            StandAt(kSpot);
            RunFor(61);
            finger->Tap(offer.adBtn->Owner());  // still there, because its offer was open
            RunFor(0.5);
        },
    };
    Ref<RV> offer = Spawn(RvTypes::moneyBag);
    for (const auto& end : kEnds) {
        end(*offer);
        EXPECT_FALSE(offer && offer->Owner().IsActive());
        RunFor(3.2);
        ASSERT_THAT(Pickups(), SizeIs(1));
        // Each ending works on the successor of the one before, so the reference has to be renewed
        // here.
        offer = RV::Of(*Pickups()[0]);
    }
}

TEST_F(PickupsTest, ATakenPickupIsHiddenForGoodAndOneOfItsKindFollows) {
    OpenQuietly(3);
    std::vector<Ref<Object>> taken;
    for (const RvTypes kind :
         {RvTypes::moneyBag, RvTypes::hoverboard, RvTypes::diamondBag, RvTypes::magicGlove}) {
        SCOPED_TRACE(static_cast<int>(kind));
        taken.push_back(TakeForFree(kind));
        ASSERT_TRUE(taken.back()) << "hidden, not destroyed";
        EXPECT_FALSE(taken.back()->IsActiveSelf());
        // The taken root still exists, yet it no longer turns up in this search because it is
        // inactive.
        ASSERT_THAT(Pickups(), IsEmpty());
        RunFor(3.2);
        ASSERT_THAT(Pickups(), SizeIs(1));
        EXPECT_EQ(RV::Of(*Pickups()[0])->rvType, kind);
        // Clears the spot for the next kind. If destroying a successor called for another, the
        // next round would count two.
        Destroy(*Pickups()[0]);
        Frames();
    }
    // Out of their time too, they stay hidden and ask for nothing more.
    RunFor(65);
    EXPECT_THAT(Pickups(), IsEmpty());
    for (const Ref<Object>& root : taken) EXPECT_TRUE(root && !root->IsActiveSelf());
}

TEST_F(PickupsTest, ABuyPadsBagStaysUntilItsTimeIsUpAndHasNoSuccessor) {
    Prefs().SetFloat("IsBoughtCounterPad", 5);
    // With a delay of one second, a successor would have ample time to show itself before the last
    // check.
    OpenQuietly(1);
    // Adding the negative of its own content brings the wallet to exactly zero.
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(-Wallet(), false);
    const Vec3 beside = plan::kCounter - kForward * 3.0f + kRight;
    const Ref<MoneyBag> bag = RunDryAt(plan::kCounter, beside);
    const Vec3 spot = Pickups()[0]->Position();
    // The same two visits end an ordinary pickup, but a bag from a buy pad has to survive them.
    for (const Vec3 point : {spot, beside, spot, beside}) WalkTo(point);
    EXPECT_TRUE(bag);
    // The bag's minute is over by now. A successor would have come a second later and would still
    // be lying there.
    RunFor(63);
    EXPECT_THAT(Pickups(), IsEmpty());
}

TEST_F(PickupsTest, AnUpgradePadsBagHasASuccessor) {
    OwnPads({"CounterPad", "FryerPad1"});
    OpenQuietly(1);
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(1 - Wallet(), false);
    const Vec3 pad = plan::kFryerUpgradePads[0];
    const Ref<MoneyBag> bag = RunDryAt(pad, pad + kRight * 3.0f);
    StandAt(Pickups()[0]->Position());
    finger->Tap(bag->adBtn->Owner());
    RunFor(2);
    ASSERT_THAT(Pickups(), SizeIs(1));
    // The bag lay at a place of its own, so a pickup at kSpot shows that the spawner sent the
    // successor.
    EXPECT_THAT(Pickups()[0]->Position(), IsNear(kSpot));
}

TEST_F(PickupsTest, EverySpotIsInReachAndTheSpawnersAreOffAllZones) {
    OwnAllPads();
    OpenQuietly();
    for (const Vec3 spot : plan::kPickupSpots) {
        // Stands in for a pickup's reach: a ball of radius 0.7 around a centre raised by kUp.
        const Shape pickup{.center = spot + kUp, .radius = 0.7f};
        for (Object* object :
             ObjectsWhere([](Object& o) { return o.Get<BoxCollider>() && o.tag != "Untagged"; })) {
            const Shape zone = object->Get<BoxCollider>()->WorldShape();
            // Boxes that span a room would overlap any spot inside them. Half sizes of 4 and 1
            // give a length of about 4.12 and are skipped, while 3 and 2 give about 3.61 and are
            // checked.
            const bool isWholeRoom = glm::length(zone.halfCore) > 4;
            if (isWholeRoom || object->HasTag(Tags::Money)) continue;
            EXPECT_GT(GapBetween(pickup, zone).distance, 0) << object->Path();
        }
    }
    // Spots for pad bags join only the walking check; they are not held to the distance from zones
    // above.
    std::vector<Vec3> spots(plan::kPickupSpots.begin(), plan::kPickupSpots.end());
    spots.insert(spots.end(), plan::kPadBagSpots.begin(), plan::kPadBagSpots.end());
    for (const Vec3 spot : spots) {
        WalkTo(spot);
        EXPECT_LT(FlatDistance(PlayerObject().Position(), spot), 0.5f) << spot.x << ", " << spot.z;
    }
}

TEST_F(PickupsTest, HoverboardsStackAndAreUndoneTogether) {
    OpenQuietly();
    const JoystickControl& control = *Registry().joystickControl;
    // Packs speed, turning speed and the height of the hand stack into one vector, so a single
    // comparison covers all three.
    const auto state = [&control] {
        return Vec3{control.MovementSpeed(), control.rotSpeed, Hands().handStackPoint->LocalPosition().y};
    };
    const Vec3 onFoot = state();
    TakeForFree(RvTypes::hoverboard);
    EXPECT_EQ(TextOf("HoverboardTimer/Plate/Time"), "01:00");
    EXPECT_THAT(state() - onFoot, IsNear(Vec3{5, 200, 6.012f}));
    RunFor(30);
    TakeForFree(RvTypes::hoverboard);
    // The first board's minute ended long ago, yet both boosts hold, so the second board restarted
    // the time for the pair. Turning speed and stack height add up (2 x 200 and 2 x 6.012), while
    // the speed gain stays at 5.
    RunFor(58);
    EXPECT_THAT(state() - onFoot, IsNear(Vec3{5, 400, 12.024f}));
    RunFor(5);
    EXPECT_THAT(state(), IsNear(onFoot));
    EXPECT_FALSE(Get("RVs/Hoverboard").IsActive());
    EXPECT_FALSE(Get("HoverboardTimer").IsActive());
    EXPECT_EQ(Get("Player/Characters").LocalPosition().y, 0);
}

TEST_F(PickupsTest, BoostsCarryOverToAnotherModelAndLeaveNothingOnTheFirst) {
    OpenQuietly();
    const int capacity = Hands().MaxHandStackCount();
    TakeForFree(RvTypes::magicGlove);
    TakeForFree(RvTypes::hoverboard);
    EXPECT_EQ(Hands().MaxHandStackCount(), capacity + 10);

    CharacterAnimation& animation = *Registry().idleCharacterAnimation;
    // Switches to the model with this child index and answers whether its first glove shows and
    // whether its animator is riding.
    const auto wear = [&animation](int model) {
        animation.CharacterChanged(*Get("Player/Characters").Child(model));
        return std::pair{animation.character->Get<IdleCharacterMagicGlove>()->gloves[0]->IsActiveSelf(),
                         animation.animator->GetFloat("Hoverboard") > 0};
    };
    EXPECT_EQ(wear(1), std::pair(true, true));
    // Long enough for both boosts to end while model 1 is worn, so model 0 must be cleared
    // although it was not in use.
    RunFor(185);
    EXPECT_EQ(Hands().MaxHandStackCount(), capacity);
    EXPECT_EQ(wear(0), std::pair(false, false));
}

TEST_F(PickupsTest, TheAutopilotTakesTheFreeOneAndClosesTheNext) {
    OpenQuietly();
    Spawn(RvTypes::diamondBag);
    Autopilot pilot(*finger, PlayMode::Restaurant);
    ASSERT_TRUE(pilot.PlayUntil([] { return Prefs().GetInt("FirstFree") == 1; }, 60));
    RunFor(1);
    const Ref<RV> next = Spawn(RvTypes::moneyBag);
    RunFor(0.5);
    ASSERT_TRUE(next->canvas->IsActive());
    EXPECT_TRUE(pilot.PlayUntil([next] { return !next || !next->canvas->IsActive(); }, 2));
    // Taking a money bag writes this key, so its absence shows that the offer was shut and not
    // accepted.
    EXPECT_FALSE(Prefs().Has("MoneyValueMoneyBag"));
}

using AreaSpawnerTest = RuntimeTest;

TEST_F(AreaSpawnerTest, UsesActivePointsOfOpenAreasAndNeverTheLastTemplate) {
    // Makes a template that only names its root and tags it, which is enough for the search by tag
    // to find it.
    const auto named = [](const char* name) {
        return [name](Object& root) {
            root.name = name;
            root.tag = Tags::RV;
        };
    };
    Build([&named](Scene& scene) {
        // The x values tell the points apart: 2 for Home, 5 for Barn and 9 for this inactive one,
        // which must not turn up.
        Object& hidden = scene.Add("Hidden", {9, 0, 0});
        hidden.SetActive(false);
        auto& spawner = scene.Add("Spawner").Add<RVSpawnerForSceneALotOfAreas>();
        spawner.minRandomTime = spawner.maxRandomTime = 1;
        spawner.areaCheckNames = {{""}, {"Barn"}};
        MainRVMultipleArea& entry = spawner.rvs.emplace_back();
        entry.rvPrefab = {named("First"), named("Last")};
        entry.randomPointsAreas = {{{scene.Add("Home", {2, 0, 0}), hidden}}, {{scene.Add("Barn", {5, 0, 0})}}};
    });
    const auto spawnOne = [this] {
        RVSpawning::OfScene()->SpawnSomeTime(RvTypes::moneyBag);
        RunFor(1.2);
    };
    spawnOne();
    std::set<float> places;
    const auto look = [&places] {
        for (const Ref<Object>& pickup : FindAllByTag(Tags::RV)) {
            EXPECT_EQ(pickup->name, "First");
            places.insert(pickup->Position().x);
        }
    };
    look();
    EXPECT_THAT(places, ElementsAre(2));
    Prefs().SetInt("Barn", 1);
    RunFor(10);
    // The point is chosen at random, so one spawn might miss the newly opened area. The pickups
    // pile up, and a single look at the end sees them all.
    for (int i = 0; i < 12; ++i) spawnOne();
    look();
    EXPECT_THAT(places, ElementsAre(2, 5));
}

}  // namespace
}  // namespace spud
