/*
 * Pins down the order of component hooks, the lifetime of objects and references, searches,
 * parenting, scene loads and the input seen by frames and physics steps. Probes append each hook
 * to one shared text, which Trace returns and clears, so a test compares whole sequences of events
 * and calls Trace beforehand to drop those it does not care about. Hooks set in a probe's map let
 * a test destroy, create or throw in the middle of the engine's work.
 */
#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/scene_manager.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

/// Writes "name.hook " for each hook that runs, and then does what the test has set for that hook.
class Probe : public Component {
public:
    explicit Probe(std::shared_ptr<std::string> trace) : trace(std::move(trace)) {}

    std::map<std::string, std::function<void()>> on;

private:
    void Created() override { Hit("create"); }
    void Enabled() override { Hit("enable"); }
    void Started() override { Hit("start"); }
    void Update() override { Hit("update"); }
    void Disabled() override { Hit("disable"); }
    void Destroyed() override { Hit("destroy"); }
    // The text is written before the action runs, so a hook that throws still shows in the trace.
    void Hit(const std::string& hook) {
        *trace += Owner().name + "." + hook + " ";
        // Looking up an unset hook inserts an empty function, and calling an empty std::function
        // throws, hence the test first.
        if (on[hook]) on[hook]();
    }

    std::shared_ptr<std::string> trace;
};

class WorldTest : public RuntimeTest {
protected:
    Probe& Watch(Object& object) { return object.Add<Probe>(trace); }
    Template Watched(const std::string& name) {
        return [this, name](Object& root) {
            root.name = name;
            Watch(root);
        };
    }
    std::string Trace() { return std::exchange(*trace, {}); }

    // Shared with the probes because the members of this class are destroyed before those of its
    // base, which holds the engine; a probe that is still alive then keeps the text alive.
    std::shared_ptr<std::string> trace = std::make_shared<std::string>();
};

TEST_F(WorldTest, ASceneIsWholeBeforeItsHooksRunInBuildingOrder) {
    Build([&](Scene& scene) {
        Object& a = scene.Add("a");
        Instantiate(Watched("placed"));
        Watch(a.AddChild("off")).SetEnabled(false);
        Watch(a);
        Watch(a.AddChild("hidden")).Owner().SetActive(false);
        EXPECT_EQ(Trace(), "");
    });
    // Hooks follow the order in which the probes were added, not the object tree, and each create
    // comes before the first enable. The disabled "off" is created but not enabled; "hidden", on
    // an inactive object, gets no hook yet.
    EXPECT_EQ(Trace(), "placed.create off.create a.create placed.enable a.enable ");
    Frames();
    EXPECT_EQ(Trace(), "placed.start a.start placed.update a.update ");

    FindByName("a")->Find("hidden")->SetActive(true);
    FindByName("a")->SetActive(false);
    // Activation runs the overdue create and enable at once. Switching "a" off reaches its
    // children after itself, and "off" is silent because it was never enabled.
    EXPECT_EQ(Trace(), "hidden.create hidden.enable a.disable hidden.disable ");
    Frames();
    EXPECT_EQ(Trace(), "placed.update ");
}

TEST_F(WorldTest, DestroyingWaitsForTheEndOfTheFrameAndLeavesReferencesAbsent) {
    const Ref<Object> parent = Instantiate(Watched("p"));
    const Ref<Probe> child = Watch(parent->AddChild("c"));
    // The child's destroy hook has run by now, yet the reference must hold until the hooks of the
    // whole group are done.
    parent->Get<Probe>()->on["destroy"] = [&] { EXPECT_TRUE(child); };
    Frames();
    Trace();
    Destroy(child->Owner());
    Destroy(parent);
    Destroy(parent);
    Frames();
    // Both still get the update of this frame. Disabling goes from parent to child and destroying
    // from child to parent, and each hook runs once although the parent was destroyed twice and
    // the child also on its own.
    EXPECT_EQ(Trace(), "p.update c.update p.disable c.disable c.destroy p.destroy ");
    EXPECT_EQ(World::Current().ObjectCount(), 0);

    // A new object may take over the freed places, and the old references must not start to point
    // at it.
    Watch(NewObject("reuses the slots"));
    EXPECT_FALSE(parent || child);
    EXPECT_THROW(child->IsEnabled(), MissingReference);
}

TEST_F(WorldTest, AnExceptionIsLoggedAndTheFrameGoesOn) {
    Watch(NewObject("a")).on["update"] = [] { FindByName("nobody")->SetActive(true); };
    Watch(NewObject("b"));
    Frames();
    EXPECT_THAT(Trace(), testing::EndsWith("a.update b.update "));
    EXPECT_THAT(TakeErrors(), ElementsAre("Used a reference to Object that is not set in Probe on a"));

    // Unlike an exception in a hook, one thrown while a template is being built reaches the
    // caller, and the object begun is removed again.
    EXPECT_THROW(Instantiate([](Object& root) { root.Find("nothing")->SetActive(true); }), MissingReference);
    DestroyComponent(FindByType<Probe>());
    Frames();
    // The probe stays until the end of the frame, so its update may have thrown once more; that
    // error is dropped here.
    TakeErrors();
    EXPECT_EQ(World::Current().ObjectCount(), 2) << "the half-built template is gone";
    EXPECT_EQ(FindAllByType<Probe>().size(), 1u);
}

TEST_F(WorldTest, SearchesSeeActiveObjectsButChildLookupsSeeAll) {
    Object& root = NewObject("root");
    Object& leaf = root.AddChild("branch").AddChild("leaf");
    leaf.tag = "Leaf";
    Probe& first = Watch(leaf);
    Watch(leaf);
    EXPECT_EQ(FindByTag("Leaf").Get(), &leaf);
    EXPECT_EQ(leaf.Get<Component>().Get(), &first);

    leaf.Parent()->SetActive(false);
    EXPECT_FALSE(FindByName("leaf") || FindByTag("Leaf") || FindByType<Probe>() || root.GetInChildren<Probe>());
    EXPECT_EQ(root.Find("branch/leaf").Get(), &leaf);
    EXPECT_EQ(root.GetInChildren<Probe>(Inactive::Include).Get(), &first);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPose) {
    Object& parent = NewObject("parent", {1, 2, 3});
    parent.SetEulerAngles({0, 90, 0});
    parent.SetLocalScale(2);
    Object& child = NewObject("child", {5, 2, 3});
    // The factor 3 makes the quaternion longer than a unit one, so the rotation has to be
    // normalised for Forward to come out right below.
    child.SetRotation(Euler(30, 0, 0) * 3.0f);
    child.SetParent(parent);
    EXPECT_THAT(child.Position(), IsNear(Vec3{5, 2, 3}));
    // The world offset is {4, 0, 0}. Undoing the parent's quarter turn gives {0, 0, 4}, and
    // dividing by its scale of 2 gives {0, 0, 2}.
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{0, 0, 2}));
    EXPECT_THAT(child.Forward(), IsNear(Euler(30, 0, 0) * kForward));
    EXPECT_THAT(child.WorldScale(), IsNear(Vec3{1}));
    parent.SetPosition({1, 0, 3});
    EXPECT_THAT(child.Position(), IsNear(Vec3{5, 0, 3}));
    EXPECT_THROW(parent.SetParent(child), std::logic_error);
}

TEST_F(WorldTest, ASceneLoadEndsTheFrameAndLeavesOnlyWhatIsKept) {
    const auto first = [&](Scene& scene) {
        // Creates an object while the old scene is being torn down; it must go with that scene and
        // not leak into the next.
        Watch(scene.Add("old")).on["destroy"] = [] { Instantiate([](Object& root) { root.name = "debris"; }); };
        KeepAcrossScenes(scene.Add("service"));
    };
    const auto bonus = [&](Scene& scene) {
        Object& copy = scene.Add("copy");
        Watch(copy).on["create"] = [&copy] { Destroy(copy); };
    };
    Scenes().SetScenes({{{"First", first}}, {{"Bonus", bonus}}});
    Scenes().Load(0);
    Frames(2);
    Trace();
    Scenes().Load("Bonus");
    Frames(2);
    // The old scene finishes its frame before it goes. The copy destroys itself in its create hook
    // but lasts to the end of that frame, so it is still enabled, yet never starts or updates.
    EXPECT_EQ(Trace(), "old.update old.disable old.destroy copy.create copy.enable copy.disable copy.destroy ");
    // Scenes in the second list can be loaded by name but have no index, which is why Load(1)
    // throws below.
    EXPECT_EQ(Scenes().ActiveIndex(), -1);
    EXPECT_TRUE(FindByName("service"));
    EXPECT_FALSE(FindByName("debris"));
    EXPECT_THROW(Scenes().Load(1), std::out_of_range);
    EXPECT_THROW(Scenes().Load("Nowhere"), std::out_of_range);
}

struct FingerWatcher : Component {
    std::string byFrames, bySteps;
    int steps = 0;

    static void Record(std::string& seen) {
        if (Input().GetPointer().pressed) seen += 'v';
        if (Input().GetPointer().released) seen += '^';
    }
    void Update() override { Record(byFrames); }
    void PhysicsStep() override {
        Record(bySteps);
        ++steps;
    }
};

TEST_F(WorldTest, FramesAndStepsEachSeeEveryPressOnceAtAnyFrameRate) {
    for (const double rate : {10, 30, 60, 120}) {
        RestartEngine();
        framesPerSecond = rate;
        FingerWatcher& watcher = NewObject().Add<FingerWatcher>();
        RunFor(1);
        watcher.steps = 0;
        // Both taps arrive between two frames, so a single pressed flag would merge them into one.
        // At 10 frames a second a frame holds 5 steps, which must not see a press again; at 120
        // many frames hold no step, and the press has to wait for one.
        for (int tap = 0; tap < 2; ++tap) {
            Input().Press({1, 1});
            Input().Move({2, 2});
            Input().Release();
        }
        RunFor(1);
        EXPECT_EQ(watcher.byFrames, "v^v^") << rate;
        EXPECT_EQ(watcher.bySteps, "v^v^") << rate;
        EXPECT_EQ(watcher.steps, 50) << rate;
    }
}

TEST_F(WorldTest, AFrameCountsForAThirdOfASecondAtMost) {
    // One frame of 60 seconds moves the game clock by a third of a second.
    engine->Frame(60);
    EXPECT_DOUBLE_EQ(Time().Now(), 1 / 3.0);
}

}  // namespace
}  // namespace spud
