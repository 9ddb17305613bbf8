/*
 * Drives the player with a simulated thumb and checks pace, gait, heading, stopping, footsteps,
 * and the upgrades that change speed, capacity and income. A press reaches the joystick control,
 * which moves the player relative to the camera and sets the animator flags the tests read.
 * Upgrades arrive by two routes, stored levels applied when the restaurant opens and bonuses
 * applied when a character model is switched on, and both end in the same few figures.
 */
#include "economy/pack_money_manager.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "idle/player/foot_print.h"
#include "idle/player/footsteps.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/idle_character_upgrade.h"
#include "idle/player/joystick_control.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/floating_stick.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class WalkingTest : public RestaurantTest {
protected:
    // The deflection is a fraction of the stick's radius, so {0, 1} is a full push upwards. The
    // thumb stays down afterwards, and the caller must Release to let go.
    void Push(Vec2 deflection, double seconds) {
        const Vec2 thumb{540, 400};
        Press(thumb);
        MoveTo(thumb + deflection * Registry().floatingJoystick->radius);
        RunFor(seconds);
    }
    static JoystickControl& Control() { return *Registry().joystickControl; }
    static bool Shows(std::string_view gait) {
        return Registry().idleCharacterAnimation->animator->GetBool(gait);
    }
};

TEST_F(WalkingTest, TheDeflectionSetsPaceAndGait) {
    Open();
    // The two pushes lie just either side of the point where walking turns into running.
    for (const auto& [push, gait] : {std::pair{0.74f, "Walk"}, std::pair{0.76f, "Run"}}) {
        Push({0, push}, 0.1);
        // Measured after a tenth of a second of run-up. A quarter second then covers push *
        // movSpeed / 4: at a speed of 8, a push of 0.74 gives 1.48.
        const float from = PlayerObject().Position().z;
        RunFor(0.25);
        EXPECT_NEAR(PlayerObject().Position().z - from, push * Control().movSpeed / 4, 0.01f);
        EXPECT_TRUE(Shows(gait)) << gait;
        Release();
        EXPECT_TRUE(Shows("Idle") && !Shows(gait));
    }

    // On the hoverboard even a full push must not show the running gait.
    Control().isOnHoverboard = true;
    Push({0, -1}, 0.2);
    EXPECT_FALSE(Shows("Run"));
}

TEST_F(WalkingTest, UpIsAwayFromTheCameraAndAStopTurnsOneStepTowardsNorth) {
    Open();
    // With the camera turned 90 degrees, up on the stick means right in the world. The downward
    // tilt of 50 must not leak into the direction.
    Registry().playerCollision->storeCamera->SetEulerAngles({50, 90, 0});
    const Vec3 start = PlayerObject().Position();
    Push({0, 1}, 0.25);
    EXPECT_THAT(PlayerObject().Forward(), IsNear(kRight));
    Release();
    Frames(3);
    EXPECT_THAT(Normalized(PlayerObject().Position() - start), IsNear(kRight));
    // Only the frame that sees the stick let go still turns, and towards the facing of no movement at all.
    const float step = Control().rotSpeed / static_cast<float>(framesPerSecond);
    // Negative because north lies to the left of the current facing. At 600 degrees per second and
    // 60 frames, for example, one step would be 10 degrees, however many frames follow.
    EXPECT_NEAR(SignedAngle(kRight, PlayerObject().Forward(), kUp), -step, 0.01f);
}

TEST_F(WalkingTest, StoppedMovementCountsAsReleasedUntilItIsStartedAgain) {
    Open();
    Push({0, 1}, 0.1);
    // The thumb is still down here, so standing still has to come from the stop itself and not
    // from a release.
    Control().StopMovement();
    const Vec3 stop = PlayerObject().Position();
    RunFor(0.2);
    EXPECT_THAT(PlayerObject().Position(), IsNear(stop));
    EXPECT_TRUE(Control().isRelase && Shows("Idle"));

    Release();
    Control().StartMovement();
    Push({0, 1}, 0.2);
    EXPECT_GT(PlayerObject().Position().z, stop.z + 1);
}

TEST_F(WalkingTest, StoredLevelsGiveWhatTheirPurchasesGave) {
    const auto figures = [] {
        return std::tuple{Control().movSpeed, Hands().maxObjectCountInHand,
                          PackMoneyManager::Instance()->moneyObjectValue};
    };
    // Neither stored value is usable: the level is negative and the character does not exist.
    // Opening must fall back to a normal speed and the first model.
    Prefs().SetInt("SpeedUpgradeChickenRestaurant", -7);
    Prefs().SetInt(kActiveCharacterKey, 99);
    Open();
    const auto [speed, capacity, income] = figures();
    EXPECT_GT(speed, 5);
    EXPECT_TRUE(Get("Player/Characters").Child(0)->IsActive());

    IdleCharacterUpgrade& upgrade = *PlayerObject().Get<IdleCharacterUpgrade>();
    for (int i = 0; i < 3; ++i) {
        upgrade.IncreaseSpeedUpgrade();
        // Each purchase takes two steps: the level is raised, then the check turns it into the
        // figure in use.
        upgrade.CheckCharacterSpeed(false);
        upgrade.IncreaseStackCountUpgrade();
        upgrade.CheckCharacterStack(false);
        upgrade.IncreaseMoneyIncomeUpgrade();
        upgrade.CheckMoneyIncome(false);
    }
    const auto bought = figures();
    EXPECT_EQ(bought, std::tuple(speed + 3 * upgrade.speedUpgrade, capacity + 3 * upgrade.stackUpgrade,
                                 income + 3.0f * static_cast<float>(upgrade.moneyIncomeUpgrade)));
    // This raise is meant for the current session only, so it must be missing after the shop is
    // opened again.
    upgrade.IncreaseStackCountUpgradeNotSave();
    OpenAgain();
    EXPECT_EQ(figures(), bought);
    // Three purchases end at 3, which shows that counting began at 0 and not at the stored -7,
    // which would have given -4.
    EXPECT_EQ(Prefs().GetInt("SpeedUpgradeChickenRestaurant"), 3);
}

TEST_F(WalkingTest, AModelsBonusesReplaceThoseOfTheOneBefore) {
    using Kind = NewCharacterUpgrade::UpgradeTypes;
    Open();
    Object& model = *Registry().idleCharacterAnimation->character;
    const auto wear = [&model](std::vector<NewCharacterUpgrade> bonuses) {
        // Bonuses are swapped while the model is off, because switching it on is what applies
        // them. The returned pair is the bonus alone, with the base figures subtracted.
        model.SetActive(false);
        model.Get<IdleCharacterNewCharacterUpgrade>()->newCharacterUpgrades = std::move(bonuses);
        model.SetActive(true);
        return std::pair{Control().MovementSpeed() - Control().movSpeed,
                         Hands().MaxHandStackCount() - Hands().maxObjectCountInHand};
    };
    // Of two speed entries the later one wins: the result is 2, not 9 + 2 = 11. An empty list must
    // then clear everything the previous one gave.
    EXPECT_EQ(wear({{Kind::Speed, 9}, {Kind::Stack, 3}, {Kind::Speed, 2}}), std::pair(2.0f, 3));
    EXPECT_EQ(wear({}), std::pair(0.0f, 0));
}

TEST_F(WalkingTest, StepsAreHeardAndLeavePrintsForAWhileAfterMud) {
    Open();
    const Object& prints = *Registry().footPrintPool->parent;
    // Prints waiting for use are children of the same parent but inactive, so only the active ones
    // count as lying on the ground.
    const auto lying = [&prints] {
        return std::count_if(prints.Children().begin(), prints.Children().end(),
                             [](const Object* print) { return print->IsActive(); });
    };
    const Vec3 start = PlayerObject().Position();
    // Discards sounds recorded so far, so that those found after the walk come from the walk.
    TakeEffects(Effect::Sound);
    WalkTo(start + 4.0f * kForward);
    EXPECT_THAT(TakeEffects(Effect::Sound), testing::Not(testing::IsEmpty()));
    EXPECT_EQ(lying(), 0);

    Object& mud = NewObject("Mud", PlayerObject().Position());
    mud.tag = Tags::Mud;
    mud.Add<BoxCollider>().AsTrigger();
    WalkTo(start);
    EXPECT_GT(lying(), 0);
    // The mud goes before the last walk, which would otherwise dirty the feet again. In 4.2 s the
    // prints already lying there and the dirt on the feet must both wear off.
    Destroy(mud);
    RunFor(4.2);
    WalkTo(start + 4.0f * kForward);
    EXPECT_EQ(lying(), 0);
}

}  // namespace
}  // namespace spud
