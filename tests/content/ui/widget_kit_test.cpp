/*
 * Builds single controls on a screen canvas, without the game around them, and presses them. It
 * checks that a panel animates and shields what is behind it while game time stands still, and
 * that a small button grows to a size a finger can hit.
 */
#include "content/ui/canvases.h"
#include "content/ui/inputs.h"
#include "content/ui/panels.h"
#include "platform/core/game_clock.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class WidgetKitTest : public RuntimeTest {
protected:
    // Uses the control's position directly as a screen point; the offset moves the press away from
    // its centre.
    void Tap(const Component& control, Vec2 offset = {0, 0}) {
        Press(Vec2(control.Owner().Position()) + offset);
        Release();
    }

    Object& canvas = MakeScreenCanvas(NewObject(), canvas_order::kHud);
};

TEST_F(WidgetKitTest, APanelPopsUpWhileTimeStandsStillAndShieldsWhatIsBehindIt) {
    // The panel must pop up even with game time stopped.
    Time().SetScale(0);
    Toggle& behind = AddSwitch(canvas, "Switch", kBottomCenter, {0, 100});
    const PanelParts panel = AddPanel(canvas, "Panel", "Title", {800, 800});
    panel.close->onClick.Subscribe(*this, [&] { panel.root.SetActive(false); });
    RunFor(0.4);

    Tap(behind);
    EXPECT_FALSE(behind.IsOn());
    // Pressed 50 units beside its centre, the close button must still answer. The same tap that
    // the panel blocked before then reaches the switch.
    Tap(*panel.close, {50, 0});
    Tap(behind);
    EXPECT_TRUE(behind.IsOn());

    panel.root.SetActive(true);
    // Showing the panel again must restart the pop-up from a tiny scale, not leave the window at
    // full size.
    EXPECT_LT(panel.window.LocalScale().x, 0.1f);
}

TEST_F(WidgetKitTest, ATinyButtonIsStillLargeEnoughForAFinger) {
    // A size of 40 by 40 is asked for, and the root must come out at the minimum touch size in
    // both directions.
    const ButtonParts parts = AddRoundButton(canvas, "Button", Centered({40, 40}), kWhite, "play");
    EXPECT_THAT(parts.root.Get<Widget>()->Size(), IsNear(Vec2{kMinTouchSize}));
}

}  // namespace
}  // namespace spud
