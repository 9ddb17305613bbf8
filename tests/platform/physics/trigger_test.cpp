/*
 * Checks trigger events, ray casts and the gap between shapes. Listeners write what they hear into
 * one shared list, and Step runs a frame and hands over the list emptied, so each expectation
 * covers a single step. The tests move, disable, resize or destroy colliders between steps and
 * compare the exact order of the events. The shape test needs no scene and compares distances
 * worked out by geometry.
 */
#include "platform/physics/physics.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Listener : Component {
    explicit Listener(std::vector<std::string>& heard) : heard(heard) {}

    void Note(const char* what, Collider& other) { heard.push_back(Owner().name + what + other.Owner().name); }
    void TriggerEntered(Collider& other) override {
        Note(" enters ", other);
        // The entry is noted before this call, so it stays in the list even when onEnter throws.
        if (onEnter) onEnter();
    }
    void TriggerStayed(Collider& other) override { Note(" stays ", other); }
    void TriggerExited(Collider& other) override { Note(" exits ", other); }

    std::vector<std::string>& heard;
    std::function<void()> onEnter;
};

class TriggerTest : public RuntimeTest {
protected:
    TriggerTest() {
        // A frame then lasts 0.02 s, and the tests count on one physics step in each.
        framesPerSecond = 50;
        ball.Add<KinematicBody>();
    }

    std::vector<std::string> Step() {
        Frames();
        return std::exchange(heard, {});
    }
    BoxCollider& Zone(std::string name, Vec3 position = Vec3{0}) {
        return NewObject(std::move(name), position).Add<BoxCollider>().AsTrigger();
    }

    // Members are created in this order: the list and the ball have to exist before the listener
    // that refers to the one and is added to the other.
    std::vector<std::string> heard;
    Object& ball = NewObject("ball");
    SphereCollider& sphere = ball.Add<SphereCollider>(0.5f);
    Listener& listener = ball.Add<Listener>(heard);
};

TEST_F(TriggerTest, BothObjectsHearOfEnterStayAndExitThroughDisabledComponentsToo) {
    Zone("zone", {20, 0, 0}).Owner().Add<Listener>(heard).SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    // The ball reaches to 19.6 and the zone begins at 19.5, so they overlap by 0.1.
    ball.SetPosition({19.1f, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("ball enters zone", "zone enters ball"));
    EXPECT_THAT(Step(), ElementsAre("ball stays zone", "zone stays ball"));
    ball.SetPosition({0, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("ball exits zone", "zone exits ball"));
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, APairNeedsATriggerAndAMover) {
    BoxCollider& wall = NewObject("wall").Add<BoxCollider>();
    // Two solids overlap here, and one has a moving body, but without a trigger there is nothing
    // to report.
    EXPECT_THAT(Step(), IsEmpty());
    wall.isTrigger = true;
    EXPECT_THAT(Step(), ElementsAre("ball enters wall"));

    Destroy(ball);
    Frames();
    Object& crate = Zone("crate").Owner();
    crate.Add<Listener>(heard);
    heard.clear();
    EXPECT_THAT(Step(), IsEmpty());
    Object& cart = NewObject("cart");
    cart.Add<KinematicBody>();
    // The crate has no body of its own. Its new parent's body makes it a mover, which completes
    // the pair with the wall.
    crate.SetParent(cart);
    EXPECT_THAT(Step(), ElementsAre("crate enters wall"));
}

TEST_F(TriggerTest, SwitchingOffReportsNoExitAndSwitchingOnEntersAnew) {
    BoxCollider& zone = Zone("zone");
    Step();
    zone.SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    zone.SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("ball enters zone"));
    // Off and on again between two steps still counts as a new start: the ball enters, where an
    // unbroken contact would report a stay.
    ball.SetActive(false);
    ball.SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("ball enters zone"));

    Destroy(zone.Owner());
    Step();
    Zone("heir");
    EXPECT_THAT(Step(), ElementsAre("ball enters heir"));
}

TEST_F(TriggerTest, EventsComeInOrderOfCreationAndAreDroppedOnceAColliderIsDisabled) {
    Zone("a", {0.5f, 0, 0});
    BoxCollider& second = Zone("b");
    Zone("c", {-0.5f, 0, 0});
    listener.onEnter = [&] {
        // The event for "b" is already due in this step, but must be dropped. The exception must
        // not keep "c" from being reported, and its handler throws too, hence two errors.
        second.SetEnabled(false);
        throw std::runtime_error("a handler failed");
    };
    EXPECT_THAT(Step(), ElementsAre("ball enters a", "ball enters c"));
    EXPECT_EQ(TakeErrors().size(), 2u);
}

TEST_F(TriggerTest, WhatALeapPassesThroughIsMetInTheOrderOfTheWayButNotWhatATeleportPasses) {
    // "far" is created before "near", so the order expected below can only come from the way the
    // ball travels.
    Zone("far", {10, 0, 0});
    Zone("near", {5, 0, 0});
    Zone("landing", {15, 0, 0});
    Step();
    ball.SetPosition({15, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("ball enters near", "ball exits near", "ball enters far", "ball exits far",
                                    "ball enters landing"));
    EXPECT_THAT(Step(), ElementsAre("ball stays landing"));

    ball.SetPosition({15, 0, -10});
    EXPECT_THAT(Step(), ElementsAre("ball exits landing"));

    // Further than anything is carried in one step: it was put there.
    ball.SetPosition({15, 0, 20});
    // The jump of 30 crosses the landing zone at z = 0 without an event, while the leap of 15
    // above was followed along its way.
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(TriggerTest, SizesAndScalesCountAtOnce) {
    Object& door = NewObject("door", {1.4f, 0, 0});
    door.SetLocalScale(0.07f);
    // Scaled, the radius is 3.7 * 0.07 = 0.26, and with the ball's 0.5 it falls short of the
    // distance of 1.4. A radius of 15 gives 1.05 + 0.5 = 1.55, which is enough.
    CapsuleCollider& capsule = door.Add<CapsuleCollider>(3.7f, 30.0f).AsTrigger();
    EXPECT_THAT(Step(), IsEmpty());
    capsule.radius = 15;
    EXPECT_THAT(Step(), ElementsAre("ball enters door"));
    door.SetPosition({0, 0, 0});
    // A collider scaled to zero touches nothing, even at the very centre of the ball.
    door.SetLocalScale(0.0f);
    EXPECT_THAT(Step(), ElementsAre("ball exits door"));
}

TEST_F(TriggerTest, ARayFindsTheNearestColliderThatItDoesNotStartIn) {
    BoxCollider& zone = Zone("zone", {0, 0, 5});
    zone.Owner().SetEulerAngles({0, 45, 0});
    CapsuleCollider& post = NewObject("post", {0, 0, 9}).Add<CapsuleCollider>();
    // The direction need not have length 1. The ray starts inside the ball's own sphere, which is
    // therefore passed over.
    const std::optional<RayHit> hit = Physics().Raycast(Vec3{0}, {0, 0, 3});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.Get(), &zone);
    // Turned by 45 degrees, the zone shows an edge to the ray: 5 - 0.707 = 4.293. For the same
    // reason a ray of length 4 misses it further down.
    EXPECT_THAT(hit->point, IsNear({0, 0, 4.293f}, 0.005f));
    EXPECT_EQ(Physics().Raycast(Vec3{0}, kForward, 20, Triggers::Ignore).value().collider.Get(), &post);
    EXPECT_FALSE(Physics().Raycast(Vec3{0}, kForward, 4));
    zone.SetEnabled(false);
    EXPECT_FALSE(Physics().Raycast({0.45f, 0.9f, 0}, kForward)) << "passes the capsule's shoulder";
}

// A shape is a core box of the given half sizes, grown by a radius: no radius gives a box, a core
// along one axis a capsule, and no core a sphere. In the first case the nearest corner (1, 1) is
// (3, 4) away from the centre, so the gap is 5 - 1 = 4. A tilted box reaches 1.414 sideways, which
// gives 3 - 1 - 1.414 = 0.586. A negative distance is the depth of an overlap.
TEST(Shape, GapsAreRightForAlignedAndTiltedPairs) {
    const Shape box{.halfCore = Vec3{1}};
    const Shape post{.halfCore = {0, 1, 0}, .radius = 0.5f};
    const Quat tilt = Euler(0, 0, 45);
    const struct {
        Shape a, b;
        float distance;
    } cases[] = {
        {box, {.center = {4, 5, 0}, .radius = 1}, 4},
        {box, {{3, 0, 0}, Euler(0, 30, 0), {0, 1, 0}, 0.5f}, 1.5f},
        {box, {{3, 0, 0}, Euler(0, 0, 90), {0, 1, 0}, 0.5f}, 0.5f},
        {box, {{3, 0, 0}, tilt, {0, 1, 0}, 0.5f}, 0.793f},
        {box, {{2, 0, 0}, tilt, {0, 1, 0}, 0.5f}, -0.207f},
        {box, {{3, 0, 0}, tilt, Vec3{1}}, 0.586f},
        {box, {{2, 0, 0}, tilt, Vec3{1}}, -0.414f},
        {post, {{2, 0, 0}, tilt, {0, 1, 0}, 0.5f}, 0.293f},
    };
    for (const auto& test : cases) {
        EXPECT_NEAR(GapBetween(test.a, test.b).distance, test.distance, 0.005f);
        // The normal points from the first shape towards the second, so swapping them turns it
        // round.
        EXPECT_GT(GapBetween(test.a, test.b).normal.x, 0.5f) << test.distance;
        EXPECT_LT(GapBetween(test.b, test.a).normal.x, -0.5f) << test.distance;
    }
    // The cores cross, so their distance is 0 and the depth is the sum of both radii, 1. No side
    // is favoured here, so the normal is not checked.
    EXPECT_LT(GapBetween(post, {Vec3{0}, tilt, {0, 1, 0}, 0.5f}).distance, -0.9f) << "crossed capsules";
}

}  // namespace
}  // namespace spud
