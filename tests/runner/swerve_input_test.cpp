/*
 * Drives the components that react to a dragged finger, and one that copies a rotation, in a bare
 * engine with objects made by hand. AddRunner sets the steering speed and bounds that the expected
 * positions rest on, and Drag sends a whole press, move and release. Positions are compared after
 * known times and pixel distances, so a change to a speed or limit here changes the numbers below
 * it.
 */
#include "runner/swerve_input.h"

#include "meta/tutorial_manager.h"
#include "platform/physics/character_controller.h"
#include "runner/camera_movement.h"
#include "shell/ui_manager.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class DragControlsTest : public RuntimeTest {
protected:
    SwerveInput& AddRunner(Vec3 position) {
        Object& runner = NewObject("Runner", position);
        runner.Add<CharacterController>();
        SwerveInput& input = runner.Add<SwerveInput>();
        input.speedInXAxis = 0.5f;
        input.isClampX = true;
        input.clampingBoundaryInX = 3;
        return input;
    }

    // The whole distance arrives in a single move, so a long drag tests the clamp in one step.
    void Drag(Vec2 by) {
        const Vec2 from{540, 900};
        Press(from);
        MoveTo(from + by);
        Release();
    }
};

TEST_F(DragControlsTest, SwerveInputWaitsForTheLevelThenHintsRunsFallsAndSteersWithinBounds) {
    Object& hint = NewObject().Add<TutorialManager>().Owner().AddChild("Swerve");
    hint.SetActive(false);
    NewObject("Floor", {0, -0.5f, 0}).Add<BoxCollider>(Vec3{100, 1, 100});
    SwerveInput& input = AddRunner({0, 3, 0});
    input.speedInZAxis = 5;
    input.speedInYAxis = -1;
    input.applyGravity = input.isRotate = true;
    // The input starts disabled, so the first drag must leave the runner where it is; raising
    // OnStart is what sets it going.
    input.SetEnabled(false);
    const Object& runner = input.Owner();
    Drag({100, 0});
    EXPECT_THAT(runner.Position(), IsNear(Vec3{0, 3, 0}));

    UIManager::OnStart.Raise();
    RunFor(2);
    EXPECT_TRUE(hint.IsActive());
    // Two seconds at speed 5 bring z to 10, and falling at 1 a second takes y from 3 to 1, still
    // above the floor. The vertical speed stays at -1, so the fall does not accelerate.
    EXPECT_THAT(runner.Position(), IsNear(Vec3{0, 1, 10}, 0.2f));
    EXPECT_EQ(input.verticalSpeed, -1);

    Drag({100, 0});
    EXPECT_NEAR(runner.Position().x, 1, 0.01f);
    EXPECT_GT(runner.Forward().x, 0.05f);
    // At 100 pixels to the unit this would lead from 1 to -4, so the bound of 3 stops it at -3.
    Drag({-500, 0});
    RunFor(2);
    EXPECT_NEAR(runner.Position().x, -3, 0.01f);
    EXPECT_THAT(runner.Forward(), IsNear(kForward, 0.01f));
    EXPECT_FALSE(hint.IsActive());
}

TEST_F(DragControlsTest, APathFollowerSlidesAlongItsLocalYAlone) {
    SwerveInput& input = AddRunner({7, 0, 2});
    input.isPathFollower = true;
    input.speedInZAxis = 5;
    input.clampingBoundaryInX = 0.5f;
    Press({0, 900});
    for (float x = 20; x < 1000; x += 20) MoveTo({x, 900});
    EXPECT_GT(input.Owner().LocalPosition().y, 0.1f);
    // The higher speed makes sure that the way back runs into the bound at -0.5, while x and z
    // keep their starting 7 and 2.
    input.speedInXAxis = 50;
    for (float x = 900; x > 0; x -= 20) MoveTo({x, 900});
    EXPECT_THAT(input.Owner().LocalPosition(), IsNear(Vec3{7, -0.5f, 2}));
}

TEST_F(DragControlsTest, TheCameraPansAgainstTheFingerWithinLimitsRoundItsStart) {
    const Vec3 start{10, 5, -20};
    const Object& camera = NewObject("Camera", start).Add<CameraMovement>().Owner();
    // Thirty pixels move the camera one unit the opposite way, so -30 and 15 become 1 and -0.5.
    Drag({-30, 15});
    EXPECT_THAT(camera.Position() - start, IsNear(Vec3{1, 0, -0.5f}));
    Drag({-500, -500});
    EXPECT_THAT(camera.Position() - start, IsNear(Vec3{3, 0, 3}));
    Drag({500, 500});
    EXPECT_THAT(camera.Position() - start, IsNear(Vec3{-2, 0, -3}));
}

TEST_F(DragControlsTest, FollowRotationKeepsPitchAndRollAndFacesTheOtherWay) {
    FollowRotation& follower = NewObject().Add<FollowRotation>();
    follower.target = NewObject();
    follower.target->SetEulerAngles({20, 30, 40});
    Frames();
    EXPECT_THAT(follower.Owner().EulerAngles(), IsNear(Vec3{20, 210, 40}, 0.01f));
}

}  // namespace
}  // namespace spud
