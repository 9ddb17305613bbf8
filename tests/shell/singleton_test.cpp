/*
 * Checks how long singletons and persisting roots live: a second instance is refused together with
 * its object, a scene reload replaces the manager but keeps the root marked DontDestroy, and an
 * engine restart clears the instance. A Ref turns false once its target is destroyed, which is how
 * the tests see destruction.
 */
#include "platform/scene/scene_manager.h"
#include "shell/persistent_objects.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

class Manager : public Singleton<Manager> {};

using SingletonTest = RuntimeTest;

TEST_F(SingletonTest, ASecondInstanceIsRefusedAndItsObjectDestroyed) {
    const Ref<Manager> first = NewObject("First").Add<Manager>();
    const Ref<Object> second = NewObject("Second");
    second->Add<Manager>();
    Frames();

    EXPECT_EQ(Manager::Instance(), first);
    EXPECT_FALSE(second);
    EXPECT_THAT(TakeErrors(), ElementsAre("Multiple singletons found for script Second"));
}

TEST_F(SingletonTest, AReloadedSceneGetsANewManagerButKeepsTheFirstPersistingRoot) {
    const auto build = [](Scene& scene) {
        scene.Add("Manager").Add<Manager>();
        Object& root = scene.Add("Services");
        root.Add<DontDestroy>();
        root.AddChild("Service").tag = "Service";
    };
    Scenes().SetScenes({{{"Scene", build}}, {}});
    Scenes().Load(0);
    Frames();
    const Ref<Manager> oldManager = Manager::Instance();
    const Ref<Object> service = FindByTag("Service");
    ASSERT_TRUE(oldManager && service);

    Scenes().Load(0);
    Frames(2);
    EXPECT_FALSE(oldManager);
    EXPECT_TRUE(Manager::Instance());
    // The reload built a second Services root with a child of the same tag. Finding the old child
    // alone shows that the newcomer was dropped.
    EXPECT_THAT(FindAllByTag("Service"), ElementsAre(service));

    RestartEngine();
    EXPECT_FALSE(Manager::Instance());
}

}  // namespace
}  // namespace spud
