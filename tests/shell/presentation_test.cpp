/*
 * Runs presentation helpers on objects in a live test runtime: trigger listeners, random picks,
 * scale animations, signs that face the camera, and sprite lookup by name. The tests of components
 * that act over time build their own objects, then advance the runtime with Frames or RunFor
 * before they look at the result. The fixture adds only a counter, whose method serves as the
 * listener.
 */
#include <set>

#include "platform/render/camera.h"
#include "platform/render/sprite_atlas.h"
#include "shell/extension_methods.h"
#include "shell/scaling.h"
#include "shell/sprite_from_atlas.h"
#include "shell/ui_look_camera.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

class PresentationTest : public RuntimeTest {
public:
    void Count() { ++calls; }

protected:
    int calls = 0;
};

TEST_F(PresentationTest, ListenersShareOneEntryForEachTriggerType) {
    auto& trigger = NewObject().Add<EventTrigger>();
    AddListener(trigger, TriggerType::Drag, *this, &PresentationTest::Count);
    AddListener(trigger, TriggerType::Drag, *this, &PresentationTest::Count);
    // There is no PointerUp entry to clear, and the call must not create one, or the size below
    // would be 2.
    RemoveAllListeners(trigger, TriggerType::PointerUp);
    ASSERT_EQ(trigger.entries.size(), 1u);

    trigger.entries[0].callback.Raise();
    RemoveListener(trigger, TriggerType::Drag, *this, &PresentationTest::Count);
    trigger.entries[0].callback.Raise();
    RemoveAllListeners(trigger, TriggerType::Drag);
    trigger.entries[0].callback.Raise();
    // This is 2 + 1 + 0: the first raise reaches both registrations, RemoveListener takes off just
    // one of the two equal ones, and RemoveAllListeners empties the entry but leaves it in place.
    EXPECT_EQ(calls, 3);
}

TEST_F(PresentationTest, PicksAndShufflesReachEveryOutcome) {
    std::set<int> picks;
    std::set<std::vector<int>> orders;
    // Three items have 3! = 6 orders. With a fair shuffle, the chance that 100 rounds miss a given
    // order is (5/6)^100, about 1 in 80 million, so a failure here is hardly bad luck.
    for (int i = 0; i < 100; ++i) {
        std::vector<int> items{1, 2, 3};
        picks.insert(RandomItem(items));
        Shuffle(items);
        orders.insert(items);
    }
    EXPECT_THAT(picks, ElementsAre(1, 2, 3));
    EXPECT_EQ(orders.size(), 6u);
    EXPECT_THROW(RandomItem(std::vector<int>{}), std::out_of_range);
    EXPECT_THROW(RandomItem(std::array<int, 0>{}), std::out_of_range);
}

TEST_F(PresentationTest, APopInGrowsAgainEachTimeToTheScaleTheObjectWasCreatedWith) {
    for (const bool onlyY : {true, false}) {
        Object& object = NewObject();
        object.SetLocalScale(2);
        Scaling& scaling =
            onlyY ? static_cast<Scaling&>(object.Add<ScaleOnlyY>()) : object.Add<ScaleThreeAxis>();
        // Changed after Add: a component that read its target only when Scale is called would grow
        // to 3, not to the 2 it was created with.
        object.SetLocalScale(3);
        for (int round = 0; round < 2; ++round) {
            scaling.Scale();
            EXPECT_THAT(object.LocalScale(), IsNear(onlyY ? Vec3{2, 0, 2} : Vec3{0}));
            RunFor(0.55);
            EXPECT_THAT(object.LocalScale(), IsNear(Vec3{2}));
        }
    }
}

TEST_F(PresentationTest, APopInBegunBeforeTheObjectIsFirstShownEndsAtFullSize) {
    Object& object = NewObject();
    object.SetActive(false);
    object.SetLocalScale(2);
    object.Add<ScaleThreeAxis>().Scale();
    object.SetActive(true);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{0}));
    RunFor(0.55);
    EXPECT_THAT(object.LocalScale(), IsNear(Vec3{2}));
}

TEST_F(PresentationTest, SignsFaceTheCameraOnceOrAlways) {
    Object& camera = NewObject();
    camera.Add<Camera>();
    camera.SetEulerAngles({50, 0, 0});
    // Taken before the camera turns. The sign without update has to keep this direction, while the
    // other follows the camera to its new one.
    const Vec3 firstView = camera.Forward();
    const Object& once = NewObject().Add<UILookCameraWithoutUpdate>().Owner();
    const Object& always = NewObject().Add<UILookCamera>().Owner();

    camera.SetEulerAngles({20, 90, 0});
    Frames();
    EXPECT_THAT(once.Forward(), IsNear(firstView));
    EXPECT_THAT(always.Forward(), IsNear(camera.Forward()));
}

TEST_F(PresentationTest, AnImageTakesItsSpriteByName) {
    Object& object = NewObject();
    const Image& image = object.Add<Image>();
    // The name arrives only after Add, so the lookup has to happen later, within the frames run
    // below.
    object.Add<SpriteFromAtlas>().spriteName = "poster_1x1";
    Frames();
    EXPECT_EQ(image.sprite, SpriteNamed("poster_1x1"));
    EXPECT_EQ(image.type, ImageType::Sliced);
}

}  // namespace
}  // namespace spud
