/*
 * Checks the projection of the camera and how virtual shots steer it. In each frame the winning
 * shot decides where the camera stands: the first is taken at once, and later winners are blended
 * in from wherever the camera is. The tests read the camera's position after a number of frames,
 * and each blend or follow builds on the state left by the step before.
 */
#include "platform/render/camera.h"

#include "platform/core/display.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class CameraTest : public RuntimeTest {
protected:
    VirtualCamera& NewShot(Vec3 position, int priority) {
        auto& shot = NewObject("Shot", position).Add<VirtualCamera>();
        shot.priority = priority;
        return shot;
    }
    Vec3 Eye() const { return camera.Owner().Position(); }

    Camera& camera = NewObject("Camera").Add<Camera>();
};

TEST_F(CameraTest, ScreenPointsRoundTripAndATallerScreenKeepsTheWidth) {
    camera.Owner().SetPosition({3, 9, -4});
    camera.Owner().SetEulerAngles({50, 20, 0});
    for (const float height : {1920.0f, 2400.0f}) {
        Screen().Resize({1080, height});
        const Ray ray = camera.ScreenToRay({200, 1500});
        EXPECT_THAT(Vec2{camera.WorldToScreen(ray.origin + ray.direction * 7.0f)},
                    IsNear(Vec2{200, 1500}, 0.1f));
        // This point lies 10 ahead, on the right edge of a 9:16 view with a vertical angle of 60
        // degrees. It must stay on the edge at 1080 when the screen gets taller, so the vertical
        // angle has to widen.
        const Vec3 right = camera.Owner().ToWorld({10 * std::tan(kPi / 6) * 9 / 16, 0, 10});
        EXPECT_THAT(camera.WorldToScreen(right), IsNear(Vec3{1080, height / 2, 10}, 0.1f));
    }
}

TEST_F(CameraTest, CutsToTheFirstShotThenBlendsToEachWinnerWithoutJumping) {
    NewShot({0, 5, 0}, 10);
    NewShot({0, -5, 0}, 9);
    Frames();
    EXPECT_THAT(Eye(), IsNear(Vec3{0, 5, 0}));

    // The rival has the same priority as the first shot, and the newer one wins the tie.
    VirtualCamera& rival = NewShot({10, 5, 0}, 10);
    RunFor(0.5);
    EXPECT_NEAR(Eye().x, 5, 0.3f);
    Destroy(rival.Owner());
    Frames(3);
    // The rival vanishes halfway through the blend, and the way back must start from x = 5 without
    // a jump to either end.
    EXPECT_NEAR(Eye().x, 5, 0.6f);
    RunFor(1);
    EXPECT_THAT(Eye(), IsNear(Vec3{0, 5, 0}));

    NewShot({0, 0, 20}, 11).blendTime = 0;
    Frames();
    EXPECT_THAT(Eye(), IsNear(Vec3{0, 0, 20}));
}

TEST_F(CameraTest, FollowingSnapsFirstThenDampsAndWeighsEachAxis) {
    Object& target = NewObject("Target", {4, 0, 100});
    VirtualCamera& shot = NewShot({0, 0, 0}, 10);
    shot.follow = target;
    shot.followOffset = {0, 8, -10};
    shot.followWeight = {0.5f, 1, 1};
    shot.damping = {0.3f, 0, 0};
    Frames();
    // Only half of the target's x counts, 4 * 0.5 = 2, while y and z are followed in full: 0 + 8
    // and 100 - 10.
    EXPECT_THAT(Eye(), IsNear(Vec3{2, 8, 90}));

    target.SetPosition({8, 0, 120});
    Frames();
    // x is damped and has hardly left 2 on its way to 8 * 0.5 = 4. z has no damping and arrives at
    // once.
    EXPECT_THAT(Eye(), IsNear(Vec3{2, 8, 110}, 0.1f));
    RunFor(3);
    EXPECT_THAT(Eye(), IsNear(Vec3{4, 8, 110}));
}

TEST_F(CameraTest, MainIsFoundWhileItsSceneIsBeingCreated) {
    struct Asker : Component {
        Ref<Camera> found;
        void Created() override { found = Camera::Main(); }
    };
    // With the fixture's camera switched off, "Next" is the one left to find, although it is added
    // after the object that asks.
    camera.Owner().SetActive(false);
    Ref<Asker> asker;
    Build([&](Scene& scene) {
        asker = scene.Add("Manager").Add<Asker>();
        scene.Add("Next").Add<Camera>();
    });
    EXPECT_EQ(asker->found->Owner().name, "Next");
}

}  // namespace
}  // namespace spud
