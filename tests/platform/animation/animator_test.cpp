/*
 * Drives a small character through an animator and compares its pose and events with values worked
 * out by hand. Character builds a controller with two layers, the lower for movement and the upper
 * for the carrying arm, and the fixture hangs it on a model of four objects. The model stays
 * inactive until a test switches it on, so each test decides when time starts to count. Tracks are
 * measured from the rest pose: the arm rests at x 1 and Walk adds up to 10 a second.
 */
#include "platform/animation/animator.h"

#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

SharedController Character() {
    AnimatorController c;
    c.AddTriggered("Idle", Clip::Looping(1).On("Tail").TurnY(Swing(10)), 0);
    c.AddTriggered("Walk",
                   Clip::Looping(1)
                       .On("Body/Arm")
                       .MoveX(Ramp(0, 10))
                       .On("Body")
                       .MoveZ(Hold(4))
                       .Raise(0, "Left")
                       .Raise(0.5f, "Right"),
                   0)
        .SpeedBy("Pace");
    // At 0.11 seconds the clip ends between frames at 30, 60 and 120 a second, so the time left
    // over has to carry into Walk.
    c.AddState("Cheer", Clip::Once(0.11f).On("Hat").Show({{0, 0}, {0.9f, 1}}).Raise(1, "Done"));
    c.AddState("Sit", Clip::Once(1).On("Body").Scale(Hold(0.5f)).TurnX(Hold(90)));
    c.FromAny("Cheer").On("Cheer");
    c.From("Cheer", "Walk").AtEnd().Fade(0);
    c.From("Idle", "Sit").If("Tired").IfAbove("Age", 30).Fade(1);
    c.AddLayer();
    // An empty clip has no tracks, so in this state the lower layer shows through everywhere.
    c.AddTriggered("NoCarrying", {}, 0);
    c.AddTriggered("Carrying", Clip::Once(0).On("Body/Arm").MoveX(Hold(-5)), 0);
    return c.Share();
}

class AnimatorTest : public RuntimeTest {
protected:
    AnimatorTest() {
        model.SetActive(false);
        // A rest pose with its own scale and turn reveals clips that replace the pose instead of
        // building on it.
        body.SetLocalScale(2);
        body.SetLocalEulerAngles({0, 90, 0});
        animator = model.Add<Animator>(Character());
        animator->onClipEvent.Subscribe(*this, [this](std::string_view name) { events.append(name) += ' '; });
    }

    Object& model = NewObject();
    Object& body = model.AddChild("Body");
    Object& arm = body.AddChild("Arm", {1, 0, 0});
    Object& hat = model.AddChild("Hat");
    Ref<Animator> animator;
    std::string events;
};

TEST_F(AnimatorTest, RepeatedTriggersRestartNothingAndTheLastFiredWins) {
    model.SetActive(true);
    for (int frame = 0; frame < 30; ++frame) {
        animator->SetTrigger("Walk");
        Frames();
    }
    // Half a second of Walk gives 1 + 5. Had each trigger restarted the clip, the arm would have
    // stayed near 1.
    EXPECT_NEAR(arm.LocalPosition().x, 6, 1e-3);

    // Each layer keeps the last trigger it knows: Idle beats Walk, NoCarrying beats Carrying.
    // Unknown is ignored, and Cheer is withdrawn before a frame can use it.
    for (const char* trigger : {"Walk", "Carrying", "Idle", "NoCarrying", "Unknown", "Cheer"})
        animator->SetTrigger(trigger);
    animator->ResetTrigger("Cheer");
    Frames(5);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(animator->CurrentState(1), "NoCarrying");
    EXPECT_EQ(arm.LocalPosition().x, 1) << "back at rest";
}

TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyItsOwnTracks) {
    model.SetActive(true);
    animator->SetTrigger("Carrying");
    animator->SetTrigger("Walk");
    RunFor(0.2);
    EXPECT_EQ(arm.LocalPosition().x, -4);
    EXPECT_EQ(body.LocalPosition().z, 4);
    animator->SetTrigger("NoCarrying");
    RunFor(0.1);
    // Walk went on beneath the upper layer: after 0.3 seconds in all, the arm is at 1 + 3.
    EXPECT_NEAR(arm.LocalPosition().x, 4, 1e-3);
}

TEST_F(AnimatorTest, CrossFadesRelativeToTheRestPoseOnceAllConditionsHold) {
    model.SetActive(true);
    animator->SetBool("Tired", true);
    RunFor(0.5);
    animator->SetFloat("Age", 31);
    RunFor(0.5);
    // Halfway through a fade of one second: the scale goes from 2 towards 2 × 0.5 = 1 and is at
    // 1.5. Had Tired alone been enough, the fade would be over by now.
    EXPECT_THAT(body.LocalScale(), IsNear(Vec3{1.5f}));
    EXPECT_THAT(body.LocalEulerAngles(), IsNear(Vec3{45, 90, 0}, 0.01f));
}

TEST_F(AnimatorTest, ClipEndsAndEventsKeepTimeAtAnyFrameRate) {
    model.SetActive(true);
    for (const double rate : {30, 60, 120}) {
        framesPerSecond = rate;
        events.clear();
        animator->Play("Cheer");
        Frames();
        EXPECT_FALSE(hat.IsActive());
        RunFor(1.2 - 1 / rate);
        EXPECT_EQ(events, "Done Left Right Left ") << rate;
        // Of 1.2 seconds Cheer takes 0.11 and Walk 1.09, so Walk is 0.09 into its second round: 1
        // + 0.9.
        EXPECT_NEAR(arm.LocalPosition().x, 1.9, 1e-3) << rate;
        EXPECT_TRUE(hat.IsActive());
    }
}

TEST_F(AnimatorTest, RemembersWhatItIsToldWhileHiddenAndFollowsItsSpeeds) {
    animator->SetTrigger("Cheer");
    animator->Play("Walk");
    animator->SetFloat("Pace", 0.5f);
    animator->speed = 4;
    animator->useUnscaledTime = true;
    Time().SetScale(0);
    RunFor(1);
    model.SetActive(true);
    RunFor(0.1);
    animator->SetEnabled(false);
    RunFor(0.1);
    // The hidden second doesn't count. Then 0.1 × speed 4 × Pace 0.5 makes 0.2 seconds of Walk, so
    // 1 + 2, and disabling holds the pose there.
    EXPECT_NEAR(arm.LocalPosition().x, 3, 1e-3);
    EXPECT_THROW(animator->Play("Fly"), std::invalid_argument);
}

TEST(KeyCurve, StaysBetweenItsKeysAndClosesItsLoop) {
    const KeyCurve once({{0.2f, 0}, {0.3f, 9}, {0.8f, 10}}, false);
    // Steep then flat keys tempt a smooth curve to overshoot 9 or 10 and come back, which would
    // show as a fall.
    for (float phase = 0; phase < 1; phase += 0.01f) EXPECT_LE(once.At(phase), once.At(phase + 0.01f) + 1e-5f);
    EXPECT_EQ(once.At(0), 0);
    EXPECT_EQ(once.At(1), 10);

    const KeyCurve wave(Wave(0, 8, 0.75f), true);
    EXPECT_NEAR(wave.At(0), 4, 1e-4);
    EXPECT_NEAR(wave.At(1), 4, 1e-4);
    EXPECT_NEAR(KeyCurve({{0, 0}, {1, 360}}, true).At(0.1f), 36, 1e-3)
        << "a full turn does not slow at the seam";
    EXPECT_THROW(KeyCurve({{0, 0}, {2, 1}}, false), std::invalid_argument);
}

}  // namespace
}  // namespace spud
