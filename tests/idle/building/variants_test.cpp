/*
 * Covers the pads whose purchase ends in a choice between two paints and a premium object. Paying
 * opens a panel; its previews change only what is on show, while an option or the close button
 * settles the matter and gives the input back. The purchase itself does not hang on the choice, so
 * the tests also leave in the middle and reopen to see what was stored.
 */
#include "idle/building/buy_new_thing.h"
#include "idle/building/buy_new_thing_with_selection.h"
#include "idle/building/buy_with_options.h"
#include "idle/building/star_manager.h"
#include "idle/customers/table.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "support/restaurant_test.h"

namespace spud {
namespace {

class VariantTest : public RestaurantTest {
protected:
    // Stores the earlier pads, a star level high enough to leave the pad unlocked, and enough
    // money, all before Open reads them. It returns with the panel open.
    void PayFor(std::string_view name) {
        OwnPads({"CounterPad", "FryerPad1", "TablePad1", "TablePad2", "TablePad3"});
        Prefs().SetInt("StarLevel", 20);
        Prefs().SetFloat("Money", 10000);
        Open();
        padName = name;
        WalkTo(Get(name).Position());
        ASSERT_TRUE(RunUntil(PanelIsOpen, 3));
        RunFor(1);
    }

    static bool PanelIsOpen() { return BuyWithOptions::Instance()->upgradeCanvas->IsActive(); }
    BuyNewThingWithSelection& Selection() { return *Get(padName).Get<BuyNewThingWithSelection>(); }

    /// The option that stands in the restaurant, or 0 when none or two do.
    int OnShow() {
        const BuyNewThingWithSelection& selection = Selection();
        // The normal and the premium object must never stand together or both be missing, so equal
        // states give 0, which matches no option.
        if (selection.normalObject->IsActive() == selection.premiumObject->IsActive()) return 0;
        if (selection.premiumObject->IsActive()) return 3;
        // Options 1 and 2 share one object and differ only in the material of its model.
        const Material& paint = selection.normalObject->Find("Model")->Get<MeshRenderer>()->material;
        return paint == selection.normalMaterial2.material ? 2 : 1;
    }

    std::string padName;
};

struct Choice {
    const char* button;
    int type;
};
class ChoiceTest : public VariantTest, public testing::WithParamInterface<Choice> {};

TEST_P(ChoiceTest, EveryWayOutOpensTheTableOnceAndGivesTheInputBack) {
    PayFor("TablePad4");
    EXPECT_FALSE(Registry().joystickCanvas->IsActive());
    // Both previews come before the decision, so the option tapped next has to win over the one on
    // show. The close button is expected to end at option 1 even though 2 was the last preview.
    Tap("Preview3");
    EXPECT_EQ(OnShow(), 3);
    Tap("Preview2");
    EXPECT_EQ(OnShow(), 2);

    finger->Tap(
        *BuyWithOptions::Instance()->upgradeCanvas->Find(std::string("SafeArea/Window/") + GetParam().button));
    ASSERT_TRUE(RunUntil([] { return Registry().joystickCanvas->IsActive(); }, 12));
    EXPECT_FALSE(PanelIsOpen() || Selection().camera->IsActive() || Registry().clickableUIsClosed);
    // The panel is shared by the pads, so a handler left behind would answer to the next pad's
    // choice.
    EXPECT_EQ(BuyWithOptions::Instance()->Closed.HandlerCount(), 0);
    // The first round looks at the running scene, the second at the restored one; 3 owned tables
    // and the new one make 4 in both.
    for (int visit = 0; visit < 2; ++visit) {
        EXPECT_EQ(OnShow(), GetParam().type);
        EXPECT_EQ(Restaurant().tableManager->TableCount(), 4);
        EXPECT_TRUE(Get("TablePad5").IsActive());
        if (visit == 0) OpenAgain();
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, ChoiceTest,
                         testing::Values(Choice{"Option1", 1}, Choice{"Option2", 2}, Choice{"Option3", 3},
                                         Choice{"CloseButton", 1}),
                         [](const auto& info) { return info.param.button; });

TEST_F(VariantTest, QuittingBeforeTheChoiceKeepsThePurchaseAndItsStars) {
    PayFor("TablePad4");
    RunFor(1);
    // The stars of this purchase are not in this figure, since they are still to come while the
    // panel is open. Both visits expect the same sum, so reopening grants them once and not again
    // the next time.
    const int before = Prefs().GetInt("StarLevelExp");
    // Leaves the premium object on show at the moment of quitting; the preview is not stored, so
    // option 1 comes back.
    Tap("Preview3");
    for (int visit = 0; visit < 2; ++visit) {
        OpenAgain();
        RunFor(2);
        EXPECT_EQ(OnShow(), 1);
        EXPECT_EQ(Restaurant().tableManager->TableCount(), 4);
        EXPECT_EQ(Prefs().GetInt("StarLevelExp"), before + Get(padName).Get<BuyNewThingStarValue>()->expToEarn);
    }
}

TEST_F(VariantTest, ThePremiumFryerTakesAWholeVideoAndThenFries) {
    PayFor("FryerPad2");
    // A skipped video earns nothing, so the panel has to stay open for another try.
    Videos().SetMode(VideoMode::Skip);
    Tap("Option3");
    RunFor(5);
    EXPECT_TRUE(PanelIsOpen());

    Videos().SetMode(VideoMode::Reward);
    Tap("Option3");
    const auto fryer = Get(padName).GetInChildren<ChickenBucketMachine>();
    EXPECT_EQ(fryer->ProcessedItemCount(), 0);
    ASSERT_TRUE(RunUntil([&] { return fryer->ProcessedItemCount() > 0; }, 12));
    // The machine has to drive the animator of the premium model, not that of the normal one it
    // started with.
    EXPECT_EQ(fryer->animator->Owner().Parent(), Selection().premiumObject);
}

TEST_F(VariantTest, APremiumObjectFromATemplateIsMadeOnce) {
    PayFor("TablePad4");
    int made = 0;
    BuyNewThingWithSelection& selection = Selection();
    // Empties the ready-made object and uses it as the place for a new one, so that the first
    // preview of option 3 has to build from the template.
    selection.premiumPosition = std::exchange(selection.premiumObject, {});
    selection.createPremium = true;
    selection.premiumTemplate = [&made](Object&) { ++made; };
    // Preview3 comes up twice with another option in between, and the second time must show the
    // object already made.
    for (const char* button : {"Preview2", "Preview3", "Preview1", "Preview3"}) Tap(button);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Get(padName).Get<BuyNewThing>()->newArea->Child(0), selection.premiumObject);
}

}  // namespace
}  // namespace spud
