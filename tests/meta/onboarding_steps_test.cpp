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
    /// Again: on a later visit, with what the first one stored.
    void Begin(const std::vector<Onboardings>& steps, bool again = false) {
        // Read before the restaurant is opened again and written back further down, so the new
        // steps find the value the earlier visit left, whatever the opening stored in between.
        const int allDone = again ? Prefs().GetInt(kAllDone) : 0;
        again ? OpenAgain() : Open();
        points.clear();
        Build([&](Scene& scene) {
            Object& root = scene.Add("Guide");
            onboarding = root.Add<Onboarding>();
            AddGuidingArrows(root);
            AddHelperPanel(MakeScreenCanvas(scene.Add("GuideCanvas"), 0), *onboarding);
            for (Onboardings step : steps) {
                // The names follow the order, Step0, Step1 and so on. Passing the same list on a
                // later visit therefore gives the steps the same names, and what was stored for
                // them applies again.
                step.transform = scene.Add("Step" + std::to_string(points.size()), {5, 0, 5});
                points.emplace_back(step.transform->Add<OnboardingPoint>());
                onboarding->onboardings.push_back(step);
            }
            Prefs().SetInt(kAllDone, allDone);
            // The shipped manager has to go and the registry has to point to the new one, so that
            // only one of them guides the player.
            Destroy(Registry().onboardingManager->Owner());
            Registry().onboardingManager = onboarding;
        });
        Frames(3);
    }
    // Adds the item directly to the list, with no pick-up, and gives the onboarding one frame to
    // see it.
    void PutOnBack() {
        Hands().backStackingList.emplace_back(NewObject());
        Frames();
    }
    const std::string& HelperText() const { return onboarding->onboardingHelperText->GetText(); }

    static constexpr const char* kAllDone = "AllTutorialsDoneChickenRestaurant";

    // Becomes null when the onboarding ends and removes itself, so anything needed after that has
    // to be copied out before.
    Ref<Onboarding> onboarding;
    std::vector<Ref<OnboardingPoint>> points;
};

TEST_F(OnboardingStepsTest, AnItemStepCountsToThreeAlsoRightAfterAnotherStep) {
    Begin({{.helperText = "first"},
           {.needItem = true, .itemCountNeed = 3, .helperText = "balls"},
           {.helperText = "last"}});
    // Finishing the first step must leave the bar of the second one showing and counting from 0/3.
    // The loop reads each count before adding an item, so its third item completes the step.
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
    // Time alone does not end the step; the one second starts with the item. The hint is unchanged
    // 0.9 s after it and has moved on at 1.1 s.
    RunFor(2);
    PutOnBack();
    RunFor(0.9);
    EXPECT_EQ(HelperText(), "one");
    RunFor(0.2);
    EXPECT_EQ(HelperText(), "two");
    // The item is still on the back, but it has already ended one such step, so the second waits
    // for its deed.
    RunFor(3);
    EXPECT_EQ(HelperText(), "two");
    points[1]->NextTutorial();
    Frames(2);
    EXPECT_EQ(HelperText(), "last");
}

TEST_F(OnboardingStepsTest, UntilTheNextHintIsUpADeedIsTurnedAwayUnlessItCannotBeDoneAgain) {
    Begin({{.helperText = "first"},
           {.showTime = 2, .helperText = "second"},
           {.showTime = 2, .helperText = "third"},
           {.helperText = "last"}});
    bool bought = false;
    // The test decides when the deed of this step counts as final. The flag has to be set before
    // the deed is reported, since it is asked at that moment.
    onboarding->onboardings[2].isDoneForGood = [&bought] { return bought; };
    points[0]->NextTutorial();
    RunFor(1);
    // The second hint needs 2 s and only 1 s has passed, so this deed is turned away. The third
    // step's deed, reported next, is accepted because it could not be repeated.
    points[1]->NextTutorial();
    bought = true;
    points[2]->NextTutorial();
    RunFor(2.5);
    EXPECT_TRUE(onboarding->onboardings[2].isShowed);
    EXPECT_EQ(HelperText(), "second");

    // The point has had its deed, so this visit does not complete the step.
    points[1]->NextTutorial();
    RunFor(1);
    EXPECT_EQ(onboarding->CurrentStep(), &onboarding->onboardings[1]);
    EXPECT_EQ(HelperText(), "second");
}

TEST_F(OnboardingStepsTest, TheLastStepEndsItForGoodAlsoWhenAnEarlierDeedWasTurnedAway) {
    const std::vector<Onboardings> steps{
        {.helperText = "first"}, {.showTime = 2, .helperText = "second"}, {.helperText = "last"}};
    Begin(steps);
    // Starts switched off and is attached to the last step, so its being active later shows that
    // finishing this step ran its follow-up.
    Object& prize = NewObject();
    prize.SetActive(false);
    onboarding->onboardings[2].openGameObjectsAfterOnlyOnNextTutorial = {prize};
    points[0]->NextTutorial();
    // Comes before the second hint is up and is turned away, which leaves a gap in the completed
    // steps.
    points[1]->NextTutorial();
    RunFor(2.5);
    // Copied now because the onboarding, through which the arrow is reached, will be gone when it
    // is checked.
    const Ref<Object> hover = onboarding->arrowDown;
    points[2]->NextTutorial();
    RunFor(3.1);
    EXPECT_FALSE(onboarding || hover);
    EXPECT_TRUE(prize.IsActive());
    EXPECT_EQ(Prefs().GetInt(kAllDone), 1);

    // The step that was turned away would come back on every visit, and could never be completed.
    Begin(steps, true);
    RunFor(3);
    // The stored flag alone has to keep the guidance away, even though the second step was never
    // completed.
    EXPECT_EQ(onboarding->CurrentStep(), nullptr);
    EXPECT_FALSE(onboarding->helperBackground->IsActive());
}

TEST_F(OnboardingStepsTest, AStepDoneAheadOfItsTurnOnAnEarlierVisitCountsWhenItsTurnComes) {
    const std::vector<Onboardings> steps{
        {.helperText = "first"}, {.helperText = "second"}, {.helperText = "third"}, {.helperText = "last"}};
    Begin(steps);
    points[0]->NextTutorial();
    RunFor(1);
    // The third step's deed is done while the second is still the current one.
    points[2]->NextTutorial();
    RunFor(1);

    // Its point has had the deed, and would turn it away from now on.
    Begin(steps, true);
    RunFor(1);
    EXPECT_EQ(HelperText(), "second");
    points[1]->NextTutorial();
    // The hint goes from second straight to last: the third step was stored as done and is passed
    // over.
    RunFor(1);
    EXPECT_EQ(HelperText(), "last");
}

using HintsTest = RuntimeTest;

TEST_F(HintsTest, TheTypewriterTypesWholeLettersThenOpensItsObjectAndCanStartOver) {
    Object& canvas = MakeScreenCanvas(NewObject(), 0);
    Object& last = NewObject();
    last.SetActive(false);
    auto& writer = canvas.Add<TypeWriter>();
    writer.text = AddText(canvas, "Text", "");
    // The middle letter takes two bytes in UTF-8, so typing byte by byte would show half a letter.
    writer.fullText = "aéc";

    writer.TypeText(last);
    EXPECT_EQ(writer.text->GetText(), "a");
    // A pace of 0.1 s fits these checks: letters at 0, 0.1 and 0.2 s, and the object opened at 0.3
    // s, between the looks at 0.25 and 0.35 s.
    RunFor(0.15);
    EXPECT_EQ(writer.text->GetText(), "aé");
    RunFor(0.1);
    EXPECT_FALSE(last.IsActive());
    RunFor(0.1);
    EXPECT_TRUE(last.IsActive());

    writer.TypeText("next");
    EXPECT_EQ(writer.text->GetText(), "n");
    // Has to stop the typing as well as clear the text, or the remaining letters of "next" would
    // appear during the following second.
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
    // The pointer keeps 75 from the edges. A target at x = 70 is on the screen but inside that
    // margin, so it moves to 75 and shows the arrow. The far one is held at 1005 = 1080 - 75
    // across and at 75 from the bottom.
    const struct {
        Vec2 target, place;
        Sprite look;
    } cases[] = {{{300, 900}, {300, 900}, pointer->sign},
                 {{70, 900}, {75, 900}, pointer->arrow},
                 {{3000, -50}, {1005, 75}, pointer->arrow}};
    for (const auto& [target, place, look] : cases) {
        const Ray ray = Camera::Main()->ScreenToRay(target);
        // Any point on this ray appears at the wanted place on the screen, so the distance of 10
        // does not affect the result.
        pointer->target->SetPosition(ray.origin + 10.0f * ray.direction);
        Frames();
        EXPECT_THAT(image->Owner().Position(), IsNear(Vec3{place, 0}, 0.1f));
        EXPECT_TRUE(image->sprite == look);
    }
}

}  // namespace
}  // namespace spud
