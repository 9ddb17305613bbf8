/*
 * Checks components that place or turn an object each frame: followers that keep an offset from a
 * source, and a steady spin. Link attaches the follower to its source, and the tests then run
 * frames and compare positions. They cover a source that disappears, long chains and rings of
 * followers, and physics steps within one slow frame.
 */
#include "platform/animation/follow_constraint.h"

#include "platform/animation/spin.h"
#include "platform/physics/body.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using FollowTest = RuntimeTest;

FollowConstraint& Link(Object& follower, Object& source, Vec3 offset) {
    auto& constraint = follower.Add<FollowConstraint>();
    constraint.source = source;
    constraint.offset = offset;
    return constraint;
}

TEST_F(FollowTest, HoldsChosenAxesAtAnOffsetThatTurnsButDoesNotScale) {
    Object& source = NewObject("Source", {1, 2, 3});
    source.SetEulerAngles({0, -90, 90});
    source.SetLocalScale(5);
    Object& follower = NewObject("Follower", {9, 9, 9});
    FollowConstraint& constraint = Link(follower, source, {0, -1.5f, 0});
    constraint.followX = false;
    Frames();
    // The source's turn carries the offset from -1.5 on y to +1.5 on z, hence 3 + 1.5. Its scale
    // of 5 would have given 10.5, and x stays 9 because that axis isn't followed.
    EXPECT_THAT(follower.Position(), IsNear(Vec3{9, 2, 4.5f}));

    constraint.SetEnabled(false);
    source.SetPosition(Vec3{0});
    Destroy(source);
    Frames();
    constraint.SetEnabled(true);
    Frames();
    // With its source destroyed, the follower stays where it was, even after being enabled again.
    EXPECT_THAT(follower.Position(), IsNear(Vec3{9, 2, 4.5f}));
}

TEST_F(FollowTest, AChainBuiltBackwardsSettlesInOneFrameAndACircleEnds) {
    Object& front = NewObject();
    Object* last = &front;
    for (int i = 0; i < 100; ++i) {
        Object& next = NewObject();
        // Each follower is made before its source, and every other link goes through a child, so
        // updating in order of creation would lag behind. A hundred links of one unit put the
        // front at 100.
        Link(*last, i % 2 ? next : next.AddChild("Hook"), kForward);
        last = &next;
    }
    Frames();
    EXPECT_THAT(front.Position(), IsNear(Vec3{0, 0, 100}));

    // Closes the ring, which has no resting position. The frame only has to end, with the last
    // object moved on.
    Link(*last, front, kForward);
    Frames();
    EXPECT_GT(last->Position().z, 100);
}

struct Toucher : Component {
    explicit Toucher(std::vector<std::string>& touched) : touched(touched) {}
    // Both objects write to the same list, so its order is the order of contact.
    void TriggerEntered(Collider&) override { touched.push_back(Owner().name); }
    std::vector<std::string>& touched;
};

TEST_F(FollowTest, AFollowerKeepsUpWithItsBodyThroughEveryPhysicsStepOfALongFrame) {
    // A third of a second at speed 15 moves the runner five units a frame. In the second frame it
    // goes from 5 to 10 and the scout from 7 to 12, both across the gate at 9.
    framesPerSecond = 3;
    Object& runner = NewObject("runner");
    runner.Add<Body>().velocity = {0, 0, 15};
    Object& scout = NewObject("scout");
    scout.Add<KinematicBody>();
    Link(scout, runner, {0, 0, 2});
    std::vector<std::string> touched;
    for (Object* who : {&runner, &scout}) {
        who->Add<SphereCollider>(0.5f).AsTrigger();
        who->Add<Toucher>(touched);
    }
    NewObject("gate", {0, 0, 9}).Add<BoxCollider>().AsTrigger();
    Frames(3);
    // The scout, two metres ahead, is there first, though the runner passes the gate within the same frame.
    EXPECT_THAT(touched, testing::ElementsAre("scout", "runner"));
}

using SpinTest = RuntimeTest;

TEST_F(SpinTest, TurnsAboutItsOwnAxesAlikeAtAnyFrameRate) {
    for (const double rate : {30, 120}) {
        framesPerSecond = rate;
        Object& object = NewObject();
        object.SetEulerAngles({0, 0, 90});
        object.Add<Spin>(Vec3{30, 40, 0});
        RunFor(2);
        // Speeds of 30 and 40 combine to 50 degrees a second about (3, 4, 0), so 100 in two
        // seconds. The factor on the right makes the axes the object's own.
        EXPECT_LT(AngleBetween(object.Rotation(), Euler(0, 0, 90) * AngleAxis(100, {3, 4, 0})), 0.01f);
    }
}

}  // namespace
}  // namespace spud
