// The step machine and the small hints, in scenes of a few objects.

#include "content/restaurant/guidance/onboarding_looks.h"
#include "content/ui/canvases.h"
#include "content/ui/pictures.h"
#include "idle/player/character_stack.h"
#include "meta/hints.h"
#include "meta/item_pointer.h"
#include "meta/onboarding.h"
#include "meta/onboarding_point.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_atlas.h"
#include "platform/storage/store.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

/// Steps of its own, in place of the shipped ones.
class OnboardingStepsTest : public RestaurantTest {
protected:
    void Begin(const std::vector<Onboardings>& steps) {
        Open();
        Build([&](Scene& scene) {
            Object& root = scene.Add("Guide");
            onboarding = root.Add<Onboarding>();
            AddGuidingArrows(root);
            AddHelperPanel(MakeScreenCanvas(scene.Add("GuideCanvas"), 0), *onboarding);
            for (Onboardings step : steps) {
                step.transform = scene.Add("Step" + std::to_string(points.size()), {5, 0, 5});
                points.emplace_back(step.transform->Add<OnboardingPoint>());
                onboarding->onboardings.push_back(step);
            }
            Prefs().SetInt("AllTutorialsDoneChickenRestaurant", 0);
            Destroy(Registry().onboardingManager->Owner());
            Registry().onboardingManager = onboarding;
        });
        Frames(3);
    }
    void PutOnBack() {
        Hands().backStackingList.emplace_back(NewObject());
        Frames();
    }
    const std::string& HelperText() const { return onboarding->onboardingHelperText->GetText(); }

    Ref<Onboarding> onboarding;
    std::vector<Ref<OnboardingPoint>> points;
};

TEST_F(OnboardingStepsTest, AnItemStepCountsToThreeAlsoRightAfterAnotherStep) {
    Begin({{.helperText = "first"},
           {.needItem = true, .itemCountNeed = 3, .helperText = "balls"},
           {.helperText = "last"}});
    points[0]->NextTutorial();
    for (const char* count : {"0/3", "1/3", "2/3"}) {
        EXPECT_TRUE(onboarding->bar->IsActive());
        EXPECT_EQ(onboarding->barText->GetText(), count);
        PutOnBack();
    }
    Frames(2);
    EXPECT_EQ(HelperText(), "last");
    EXPECT_FALSE(onboarding->bar->IsActive());
}

TEST_F(OnboardingStepsTest, AnItemEndsTheFirstItemStepWithoutACountASecondLaterAndNoOtherInTheVisit) {
    Begin({{.needItem = true, .helperText = "one"},
           {.needItem = true, .helperText = "two"},
           {.helperText = "last"}});
    RunFor(2);
    PutOnBack();
    RunFor(0.9);
    EXPECT_EQ(HelperText(), "one");
    RunFor(0.2);
    EXPECT_EQ(HelperText(), "two");
    RunFor(3);
    EXPECT_EQ(HelperText(), "two");
    points[1]->NextTutorial();
    Frames(2);
    EXPECT_EQ(HelperText(), "last");
}

TEST_F(OnboardingStepsTest, AStepDoneBeforeItsHintOpensWhatItOwesAndTheHintNeverComes) {
    Begin({{.helperText = "first"}, {.showTime = 2, .helperText = "late"}, {.helperText = "last"}});
    Object& owed = NewObject();
    Object& prize = NewObject();
    for (Object* object : {&owed, &prize}) object->SetActive(false);
    onboarding->onboardings[1].openGameObjects = {owed};
    onboarding->onboardings[2].openGameObjectsAfterOnlyOnNextTutorial = {prize};
    points[2]->beforeTransform = points[1]->Owner();

    for (const int step : {2, 0, 1}) points[step]->NextTutorial();
    RunFor(3);
    EXPECT_EQ(HelperText(), "last");
    EXPECT_TRUE(owed.IsActive());

    const Ref<Object> hover = onboarding->arrowDown;
    points[2]->NextTutorial();
    RunFor(3.1);
    EXPECT_FALSE(onboarding || hover);
    EXPECT_TRUE(prize.IsActive());
}

using HintsTest = RuntimeTest;

TEST_F(HintsTest, TheTypewriterTypesWholeLettersThenOpensItsObjectAndCanStartOver) {
    Object& canvas = MakeScreenCanvas(NewObject(), 0);
    Object& last = NewObject();
    last.SetActive(false);
    auto& writer = canvas.Add<TypeWriter>();
    writer.text = AddText(canvas, "Text", "");
    writer.fullText = "aéc";

    writer.TypeText(last);
    EXPECT_EQ(writer.text->GetText(), "a");
    RunFor(0.15);
    EXPECT_EQ(writer.text->GetText(), "aé");
    RunFor(0.1);
    EXPECT_FALSE(last.IsActive());
    RunFor(0.1);
    EXPECT_TRUE(last.IsActive());

    writer.TypeText("next");
    EXPECT_EQ(writer.text->GetText(), "n");
    writer.ResetText();
    RunFor(1);
    EXPECT_EQ(writer.text->GetText(), "");
}

TEST_F(HintsTest, APointerStandsOnItsTargetOrAtTheNearestBorder) {
    Ref<ItemPointer> pointer;
    Ref<Image> image;
    Build([&](Scene& scene) {
        scene.Add("Eye").Add<Camera>();
        Object& root = AddWidget(MakeScreenCanvas(scene.Add("Canvas"), 0), "Root");
        image = AddImage(root, "Pointer", {}, Centered({100, 100}));
        pointer = root.Add<ItemPointer>();
        pointer->target = scene.Add("Target");
        pointer->arrow = SpriteNamed("pointer_badge");
        pointer->sign = SpriteNamed("pointer_pin");
    });
    const struct {
        Vec2 target, place;
        Sprite look;
    } cases[] = {{{300, 900}, {300, 900}, pointer->sign},
                 {{70, 900}, {75, 900}, pointer->arrow},
                 {{3000, -50}, {1005, 75}, pointer->arrow}};
    for (const auto& [target, place, look] : cases) {
        const Ray ray = Camera::Main()->ScreenToRay(target);
        pointer->target->SetPosition(ray.origin + 10.0f * ray.direction);
        Frames();
        EXPECT_THAT(image->Owner().Position(), IsNear(Vec3{place, 0}, 0.1f));
        EXPECT_TRUE(image->sprite == look);
    }
}

}  // namespace
}  // namespace spud
