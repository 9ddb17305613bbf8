/*
 * Covers two kinds of movement: a body driven by its velocity, and a character controller moved by
 * explicit strides. The body tests run at three frame rates and compare positions from frame to
 * frame, because the drawn motion has to stay even although physics advances in fixed steps.
 * Tweens and a clamping component write to the same position to see which writer wins. The
 * controller tests walk a small scaled player into walls, a bench and the ground.
 */
#include "platform/physics/body.h"
#include "platform/physics/character_controller.h"
#include "platform/tween/tween.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

constexpr float kSpeed = 12;
// The ground covered in 0.02 s at kSpeed is 0.24, plus 0.01 for rounding. Tests use it where the
// result may be one step early or late.
constexpr float kOneStep = kSpeed * 0.02f + 0.01f;

// Stands for a game rule that limits a position inside the physics step, here x to at most 4.
struct Clamp : Component {
    void PhysicsStep() override {
        const Vec3 position = Owner().Position();
        Owner().SetPosition({std::min(position.x, 4.0f), position.y, position.z});
    }
};

class BodyTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    BodyTest() {
        framesPerSecond = GetParam();
        // Under a turned parent, writing one world axis stirs the others by rounding.
        Object& parent = NewObject("Parent", {3, 1, -7});
        parent.SetEulerAngles({0, 30, 0});
        // The runner must keep its place at the world origin when it gets the parent, since the
        // tests count its z from 0.
        runner.SetParent(parent);
        body.velocity = {0, 0, kSpeed};
    }

    void ExpectEvenRun(
        double seconds, const std::function<void()>& eachFrame = [] {}) {
        for (int frame = 0; frame < seconds * framesPerSecond; ++frame) {
            const float before = runner.Position().z;
            Frames();
            // At 120 frames a second a frame is shorter than a 0.02 s step. Showing the raw steps
            // would leave some frames without motion, where 0.1 is expected in each.
            ASSERT_NEAR(runner.Position().z - before, kSpeed / framesPerSecond, 1e-3) << "frame " << frame;
            eachFrame();
        }
    }

    Object& runner = NewObject("Runner");
    Body& body = runner.Add<Body>();
};

TEST_P(BodyTest, RunsEvenlyWhileATweenWritesAnotherAxis) {
    RunFor(0.1);
    Tween::MoveX(runner, 3, 1);
    ExpectEvenRun(1.9);
    // 0.1 s and 1.9 s at speed 12 make z = 24, so the tween on x must not have cost any of the
    // way.
    EXPECT_THAT(runner.Position(), IsNear({3, 0, 24}, kOneStep));
}

TEST_P(BodyTest, RestsAgainstARulesLimitWithoutShivering) {
    runner.Add<Clamp>();
    body.velocity.x = 15;
    // At speed 15 the runner would be at x = 7.5 by now, so it is already pressing against the
    // limit of 4.
    RunFor(0.5);
    ExpectEvenRun(1, [&] { EXPECT_NEAR(runner.Position().x, 4, 1e-3); });
}

TEST_P(BodyTest, ATweenWinsOverTheVelocityAndTheBodyCarriesOnFromThere) {
    Tween::MoveZ(runner, -10, 1);
    RunFor(1);
    EXPECT_NEAR(runner.Position().z, -10, 1e-3);
    RunFor(1);
    // The velocity was kept during the tween: from -10, one second at 12 leads to 2.
    EXPECT_NEAR(runner.Position().z, 2, kOneStep);
}

TEST_P(BodyTest, IsStoppedByASolidOnlyIfItHasOneItself) {
    runner.Add<SphereCollider>(1.0f).AsTrigger();
    for (const float z : {5.0f, 20.0f}) NewObject("Wall", {0, 0, z}).Add<BoxCollider>(Vec3{9, 9, 0.02f});
    // With only a trigger of its own the runner passes the wall at 5 and reaches 12. The solid
    // bumper added next makes the wall at 20 stop it.
    RunFor(1);
    runner.AddChild("Bumper").Add<SphereCollider>(0.1f);
    RunFor(2);
    // The wall's near face is at 19.99, and the bumper's radius of 0.1 leaves 19.89. The wall is
    // far thinner than one step, so testing only the end of each step could miss it.
    EXPECT_THAT(runner.Position(), IsNear({0, 0, 19.89f}, 0.01f));
}

INSTANTIATE_TEST_SUITE_P(FrameRates, BodyTest, testing::Values(30, 60, 120));

class CharacterControllerTest : public RuntimeTest {
protected:
    CharacterControllerTest() {
        NewObject("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{90, 1, 90});
        player.SetLocalScale(0.07f);
    }

    /// The way the game walks: the height is put back after each move.
    void Walk(Vec3 stride, int count) {
        for (int i = 0; i < count; ++i) {
            controller.Move(stride);
            player.SetPosition(player.Position() * Vec3{1, 0, 1});
        }
    }

    Object& player = NewObject("Player");
    // The sizes are divided by the player's scale of 0.07, so in the world they are 0.5, 2 and 1.
    CharacterController& controller = player.Add<CharacterController>(0.5f / 0.07f, 2 / 0.07f, kUp / 0.07f);
};

TEST_F(CharacterControllerTest, SlidesAlongAWallIntoACornerAndIgnoresTriggersAndItsOwnColliders) {
    // The tray is 30 * 0.07 = 2.1 wide and encloses the player, who could not move at all if its
    // own colliders counted.
    player.AddChild("Tray").Add<BoxCollider>(Vec3{30});
    NewObject("Zone", {1, 0, 1}).Add<BoxCollider>().AsTrigger();
    NewObject("North", {0, 1, 3}).Add<BoxCollider>(Vec3{40, 2, 0.2f});
    NewObject("East", {10, 1, 0}).Add<BoxCollider>(Vec3{0.2f, 2, 40});
    Walk({0.1f, 0, 0.1f}, 60);
    // The north wall's face is at 2.9, less the radius of 0.5. The sideways part of the stride
    // goes on in full: 60 * 0.1 = 6.
    EXPECT_THAT(player.Position(), IsNear({6, 0, 2.4f}));
    // One stride far longer than the room must still end in the corner, and not beyond the walls.
    Walk({30, 0, 30}, 1);
    EXPECT_THAT(player.Position(), IsNear({9.4f, 0, 2.4f}));
}

TEST_F(CharacterControllerTest, DoesNotCreepThroughALowObstacle) {
    NewObject("Bench", {0, 0.15f, 2}).Add<BoxCollider>(Vec3{9, 0.3f, 1});
    // The bench begins at z = 1.5. Since Walk puts the height back after each move, any climb onto
    // the edge would become a small gain inwards, and 200 strides would add these up.
    Walk({0, 0, 0.1f}, 200);
    EXPECT_LT(player.Position().z, 1.1f);
}

TEST_F(CharacterControllerTest, CarriesOnFromWhereItIsPutAndKnowsTheGround) {
    player.SetPosition({7, 3, 0});
    controller.Move({0, -1, 0});
    EXPECT_FALSE(controller.IsGrounded());
    controller.Move({0, -5, 0});
    EXPECT_TRUE(controller.IsGrounded());
    controller.SetEnabled(false);
    // A disabled controller ignores the move, so x stays at 7.
    controller.Move({1, 0, 0});
    EXPECT_THAT(player.Position(), IsNear({7, 0, 0}));
}

}  // namespace
}  // namespace spud
