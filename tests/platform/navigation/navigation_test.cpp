/*
 * Walks agents through a small two-room scene and checks their routes, their timing and how they
 * give way to each other. A test queues errands with Walker, and RunErrands then drives frames
 * until nobody has a path and checks that each agent stands still at its goal. Agents stay in the
 * scene after their errand, so later groups in the same test have to cope with them. Other tests
 * change colliders and rebuild the surface, then query the mesh directly.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_surface.h"
#include "platform/physics/body.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

/// Two rooms: a wall along z = 0 with a doorway 1.2 m wide at x = 0, and a table at (-6, -6).
class NavigationTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    NavigationTest() {
        framesPerSecond = GetParam();
        Build([this](Scene& scene) {
            Object& floor = scene.Add("Floor");
            surface = floor.Add<NavSurface>();
            floor.Add<BoxCollider>(Vec3{20, 1, 20}, Vec3{0, -0.5f, 0});
            // Each wall is 9.4 long around x = 5.3, so it runs from 0.6 at the doorway to 10 at
            // the edge of the floor, and there is no way round it.
            for (const float x : {-5.3f, 5.3f})
                scene.Add("Wall", {x, 1, 0}).Add<BoxCollider>(Vec3{9.4f, 2, 0.1f});
            scene.Add("Table", {-6, 0.4f, -6}).Add<BoxCollider>(Vec3{3, 0.8f, 3});
        });
    }

    NavAgent& Agent(Vec3 position) { return NewObject("Agent", position).Add<NavAgent>(); }
    NavAgent& Walker(Vec3 from, Vec3 to) {
        NavAgent& agent = Agent(from);
        errands.emplace_back(&agent, to);
        return agent;
    }

    /// Sends everybody on in every frame, as the game does, and answers with the seconds until all stand.
    double RunErrands(const std::function<void()>& eachFrame = [] {}) {
        double seconds = 0;
        // The limit of 30 seconds ends a walk that never settles. The position checks below then
        // fail, and the test does not hang.
        for (bool walking = true; walking && seconds < 30; seconds += 1 / framesPerSecond) {
            // An agent that has arrived is sent to its goal again in each frame. That must not
            // give it a new path, or this loop would run to its limit.
            for (const auto& [agent, goal] : errands) agent->SetDestination(goal);
            Frames();
            eachFrame();
            walking = false;
            for (const auto& errand : errands) walking |= errand.first->HasPath();
        }
        for (const auto& [agent, goal] : errands) {
            EXPECT_THAT(agent->Owner().Position(), IsNear(goal, 0.1f));
            EXPECT_EQ(agent->Velocity(), Vec3{0});
        }
        // Clearing the list lets a test call this again with a new group without checking the
        // earlier goals.
        errands.clear();
        return seconds;
    }

    Ref<NavSurface> surface;
    std::vector<std::pair<NavAgent*, Vec3>> errands;
};

TEST_P(NavigationTest, WalksThroughTheDoorwayAtItsOwnHeightFacingItsWay) {
    const Object& walker = Walker({-5, 0.7f, -3}, {-5, 0.7f, 3}).Owner();
    const double seconds = RunErrands([&] {
        if (std::abs(walker.Position().z) > 0.2f) return;
        // The doorway reaches 0.6 to either side, so this keeps the walker's centre clear of the
        // wall ends while it passes the wall's line.
        EXPECT_LT(std::abs(walker.Position().x), 0.4f);
    });
    EXPECT_NEAR(seconds, 3.55, 0.12);
    // It keeps the heading of its last leg, from the doorway to the goal, which is about 5
    // sideways to 3 ahead.
    EXPECT_THAT(walker.Forward(), IsNear({-0.87f, 0, 0.5f}, 0.1f));
}

TEST_P(NavigationTest, TheLessImportantGivesWay) {
    NavAgent& guest = Walker({-6, 0, 5}, {6, 0, 5});
    // 49 has to rank the guest above the waiter, which keeps its default. The guest then holds its
    // line at z = 5, and the waiter does all the stepping aside.
    guest.avoidancePriority = 49;
    const Object& waiter = Walker({6, 0, 5}, {-6, 0, 5}).Owner();
    RunErrands([&] {
        EXPECT_NEAR(guest.Owner().Position().z, 5, 0.01f);
        EXPECT_GT(glm::distance(guest.Owner().Position(), waiter.Position()), 0.65f);
    });
}

TEST_P(NavigationTest, GetsAlongAndAcrossAQueueWithoutDisturbingIt) {
    // Nine agents 1 m apart have their own places as goals, so the final check in RunErrands also
    // proves that nobody was pushed away.
    for (int x = -4; x <= 4; ++x) Walker({x, 0, 5}, {x, 0, 5});
    const Object& first = errands.front().first->Owner();
    const Object& passer = Walker({-7, 0, 5}, {7, 0, 5}).Owner();
    Walker({0.4f, 0, 2}, {0.4f, 0, 8});
    EXPECT_LT(RunErrands([&] { EXPECT_GT(glm::distance(first.Position(), passer.Position()), 0.65f); }), 6);
}

TEST_P(NavigationTest, NobodyBlocksASpotOrTheDoorwayForGood) {
    // Three agents share one goal and must all end within 0.1 m of it, so one that already stands
    // there may not keep the others off.
    Walker({3, 0, 6}, {6, 0, 6});
    Walker({6, 0, 3}, {6, 0, 6});
    Walker({2, 0, 2}, {6, 0, 6});
    EXPECT_LT(RunErrands(), 3);

    // Seven from each side cross to the mirrored x, so two opposing streams meet in a doorway 1.2
    // m wide.
    for (int x = -3; x <= 3; ++x) {
        Walker({x, 0, -3}, {-x, 0, 4});
        Walker({x, 0, 3}, {-x, 0, -4});
    }
    EXPECT_LT(RunErrands(), 8);

    // This agent has no errand and stands in the middle of the doorway, where the next walker has
    // to get past it.
    Agent({0, 0, 0});
    Walker({0, 0, -2}, {0, 0, 2});
    EXPECT_LT(RunErrands(), 3.5);
}

TEST_P(NavigationTest, CarriesOnFromWhereItIsPutEvenBesideTheMesh) {
    NavAgent& agent = Agent({5, 0, 5});
    agent.SetDestination({5, 0, -5});
    RunFor(0.5);
    agent.Owner().SetPosition({8, 0, -8});
    RunFor(2);
    EXPECT_THAT(agent.Owner().Position(), IsNear({5, 0, -5}, 0.1f));

    // The seat lies within the table's footprint, where there is no mesh. A stopped agent accepts
    // a destination there, but must not be pulled to the nearest mesh until it is released.
    const Vec3 seat{-5, 0, -6};
    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    agent.Owner().SetPosition(seat);
    agent.SetEnabled(true);
    agent.isStopped = true;
    EXPECT_TRUE(agent.SetDestination({5, 0, -5}));
    RunFor(0.5);
    EXPECT_EQ(agent.Owner().Position(), seat);
    agent.isStopped = false;
    Frames();
    EXPECT_THAT(agent.Owner().Position(), IsNear(seat, 0.05f)) << "walks off, and does not jump";
    // A rebuild in the middle of the walk must not lose the destination.
    surface->Rebuild();
    RunFor(4);
    EXPECT_THAT(agent.Owner().Position(), IsNear({5, 0, -5}, 0.1f));

    EXPECT_FALSE(Agent({30, 0, 0}).IsOnMesh());
    Destroy(surface->Owner());
    Frames();
    EXPECT_FALSE(agent.IsOnMesh());
}

INSTANTIATE_TEST_SUITE_P(FrameRates, NavigationTest, testing::Values(30, 60, 120));

using NavSurfaceTest = NavigationTest;

TEST_P(NavSurfaceTest, OnlyFixedSolidsAreObstaclesAndSwitchedOffOnesOnRequest) {
    NewObject("Zone", {2, 0, 5}).Add<BoxCollider>().AsTrigger();
    NewObject("Lamp", {4, 3, 5}).Add<BoxCollider>();
    Object& cart = NewObject("Cart", {6, 0, 5});
    cart.Add<KinematicBody>();
    cart.Add<BoxCollider>();
    Object& unbought = NewObject("Fryer", {-4, 0, 5});
    unbought.Add<CapsuleCollider>();
    unbought.SetActive(false);
    surface->Rebuild();
    // At 2 is a trigger, at 4 a lamp overhead, at 6 a cart that moves by its body, and at -4 a
    // fryer that is switched off. The floor must stay walkable at all four.
    for (const float x : {2, 4, 6, -4}) EXPECT_TRUE(Navigation().NearestPoint({x, 0, 5}, 0.01f)) << x;

    surface->switchedOff = Inactive::Include;
    surface->Rebuild();
    EXPECT_FALSE(Navigation().NearestPoint({-4, 0, 5}, 0.6f));
}

TEST_P(NavSurfaceTest, APathEndsAtTheNearestReachablePoint) {
    const std::vector<Vec3> path = Navigation().FindPath({5, 0, 5}, {-5.5f, 0.8f, -6});
    ASSERT_GE(path.size(), 3u);
    EXPECT_THAT(path.front(), IsNear({5, 0, 5}));
    // The goal is on the table, whose near side is at x = -4.5. The path ends 0.35 short of that,
    // the clearance kept for an agent.
    EXPECT_THAT(path.back(), IsNear({-4.15f, 0, -6}, 0.2f));

    // The door is 2 wide and closes the doorway of 1.2, so the path has to end on the near side of
    // the wall.
    NewObject("Door").Add<BoxCollider>(Vec3{2, 4, 0.1f});
    surface->Rebuild();
    EXPECT_THAT(Navigation().FindPath({5, 0, 5}, {5, 0, -5}).back(), IsNear({5, 0, 0.4f}, 0.2f));
}

// The alias gives these tests a suite of their own, so they run at one frame rate and not at
// three.
INSTANTIATE_TEST_SUITE_P(FrameRates, NavSurfaceTest, testing::Values(60));

}  // namespace
}  // namespace spud
