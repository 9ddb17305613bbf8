/*
 * Runs tweens and timelines for exact spans and compares positions, callbacks and the number of
 * live tweens with values worked out by hand. Several tests repeat at different frame rates or
 * with time standing still, so time left over at the end of a tween, a lap or a link of a chain
 * has to carry over. The last two cover how tweens die with their objects, and callbacks that
 * change the set of tweens while it is being run.
 */
#include "platform/tween/tween.h"

#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using TweenTest = RuntimeTest;

TEST_F(TweenTest, ReadsItsStartLateEasesOutAndTheLaterWritesLast) {
    Object& object = NewObject();
    object.SetActive(false);
    Tween::Move(object, {6, 6, 0}, 1);
    Tween::MoveY(object, 0, 1);
    object.SetPosition({2, 0, 0});
    RunFor(0.5);
    // The start is read when the tween first runs, so x goes from 2 to 6. The default ease has
    // covered 1 - 0.5 * 0.5 = 0.75 of the way at half time, giving 2 + 3 = 5; a start read on
    // creation would give 4.5.
    EXPECT_NEAR(object.Position().x, 5, 1e-4);
    RunFor(0.5);
    EXPECT_EQ(object.Position(), (Vec3{6, 0, 0}));
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, JumpsTurnsAndShakesTakeTheirWayAndEndExactly) {
    Object& jumper = NewObject();
    Object& turner = NewObject();
    Object& shaker = NewObject();
    Tween::Jump(jumper, {4, 0, 0}, 3, 2, 1).SetEase(Ease::Linear);
    Tween::LocalRotateBy(turner, {0, 720, 0}, 1).SetEase(Ease::Linear);
    Tween::Rotate(jumper, {0, 320, 0}, 1).SetEase(Ease::Linear);
    Tween::ShakeRotation(shaker, Vec3{50}, 1);
    RunFor(0.25);
    // Two jumps in one second put the top of the first at 0.25, where the height is the full 3.
    EXPECT_THAT(jumper.Position(), IsNear(Vec3{1, 3, 0}));
    // Rotate takes the short way from 0 to 320, which is -40 degrees, and a quarter of it is -10
    // or 350. LocalRotateBy makes its full two turns instead, so the turner faces backwards at
    // this moment.
    EXPECT_NEAR(jumper.EulerAngles().y, 350, 0.01);
    EXPECT_THAT(turner.Forward(), IsNear(-kForward));
    EXPECT_GT(AngleBetween(shaker.Rotation(), kNoRotation), 1);
    RunFor(0.75);
    EXPECT_EQ(jumper.Position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(AngleBetween(shaker.Rotation(), kNoRotation), 0);
}

TEST_F(TweenTest, LoopsTimelinesAndChainsKeepTimeAtAnyFrameRate) {
    for (const double rate : {30, 60, 120}) {
        // Also drops the endless tweens of the previous pass, whose callbacks refer to variables
        // of that pass.
        RestartEngine();
        framesPerSecond = rate;
        const auto slide = [](Object& object, float to) {
            return Tween::MoveX(object, to, 0.07f).SetEase(Ease::Linear);
        };
        Object& yoyo = NewObject();
        slide(yoyo, 7).SetDelay(0.01f).SetLoops(kForever, Loop::Yoyo);

        Object& stepped = NewObject();
        int laps = 0;
        Tween::Timeline(stepped)
            .Append(slide(stepped, 7))
            .AppendInterval(0.04f)
            .AppendCall([&] { ++laps; })
            .SetLoops(kForever);

        Object& reversed = NewObject();
        Tween::Timeline(reversed)
            .Append(slide(reversed, 7))
            .Append(slide(reversed, 14))
            .SetLoops(kForever, Loop::Yoyo);

        Object& chained = NewObject();
        std::function<void()> link = [&] { slide(chained, chained.Position().x + 7).OnComplete(link); };
        link();

        RunFor(1.1);
        // The delay counts once: 1.09 / 0.07 is 15.57 laps, so the sixteenth is on its way back
        // with 4 of 7 covered, leaving 3.
        EXPECT_NEAR(yoyo.Position().x, 3, 0.01) << rate;
        // A lap takes 0.07 + 0.04 = 0.11 seconds, so the tenth ends right at 1.1 and the eleventh
        // stands at its start, x = 0.
        EXPECT_EQ(laps, 10) << rate;
        EXPECT_NEAR(stepped.Position().x, 0, 0.01) << rate;
        // A lap of both slides takes 0.14 seconds. After seven laps, or 0.98 seconds, the eighth
        // runs backwards from 14 for 0.12 seconds and covers 12.
        EXPECT_NEAR(reversed.Position().x, 2, 0.01) << rate;
        // The speed is 100 a second, so any time lost between one link and the next would leave x
        // short of 110.
        EXPECT_NEAR(chained.Position().x, 110, 0.01) << rate;
    }
}

TEST_F(TweenTest, ZeroDurationsCompleteEvenWhileTimeStandsStill) {
    Time().SetScale(0);
    Object& object = NewObject();
    std::string calls;
    Tween::Scale(object, 2, 0).OnComplete([&] { calls += 'a'; });
    Tween::Timeline(object).AppendCall([&] { calls += 'b'; }).OnComplete([&] { calls += 'c'; });
    // An endless loop of laps without length must not hang the frame; it leaves x at its target.
    Tween::MoveX(object, 1, 0).SetLoops(kForever);
    Tween::MoveY(object, 1, 0.5f).UseUnscaledTime();
    Tween::MoveZ(object, 1, 0.5f);
    RunFor(0.5);
    EXPECT_EQ(calls, "abc");
    EXPECT_EQ(object.LocalScale(), Vec3{2});
    EXPECT_EQ(object.Position(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, DiesWithoutCompletingWithItsTargetOrOwner) {
    Object& doomed = NewObject();
    Object& survivor = NewObject();
    std::string calls;
    const auto watch = [&](Tween tween, char name) {
        return tween.OnComplete([] { FAIL(); }).OnKill([&calls, name] { calls += name; });
    };
    watch(Tween::MoveX(doomed, 1, 0.5f), 'a');
    watch(Tween::MoveX(doomed, 1, 0.5f), 'b').SetOwner(survivor);
    watch(Tween::MoveX(survivor, 1, 0.5f), 'c').SetOwner(doomed);
    Tween::Timeline(survivor).Append(watch(Tween::MoveX(doomed, 1, 0.5f), 'd'));
    Destroy(doomed);
    RunFor(1);
    // All four tweens end without completing, but only "b", whose owner survives, reports its
    // kill. "c" dies with its owner although its target lives on, and the one inside the
    // survivor's timeline dies with its target.
    EXPECT_EQ(calls, "b");
    EXPECT_EQ(Tween::Count(), 0);
}

TEST_F(TweenTest, CallbacksMayKillStartAndThrowAndStaleHandlesDoNothing) {
    Object& object = NewObject();
    const Tween first = Tween::MoveX(object, 1, 0.1f).OnComplete([&] {
        // The MoveY below is due in the same frame, so this kill must also stop its completion,
        // which would fail the test.
        Tween::KillAllOn(object);
        for (int i = 0; i < 100; ++i) Tween::MoveZ(object, 1, 1).SetId(i % 2);
        throw std::runtime_error("slip");
    });
    Tween::MoveY(object, 1, 0.1f).OnComplete([] { FAIL(); });
    RunFor(0.2);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("slip"));

    Tween::MoveX(object, 1, 1);
    Tween::MoveY(object, 1, 1);
    // This tween has long ended, so the handle must not kill a newer one that may have taken its
    // place.
    first.Kill();
    Tween::KillAllWithId(0);
    EXPECT_FALSE(first.IsPlaying());
    // Of the 100 started in the callback, the 50 with id 1 remain, plus the two just added. Those
    // have no id and must not count as id 0.
    EXPECT_EQ(Tween::Count(), 52);
}

}  // namespace
}  // namespace spud
