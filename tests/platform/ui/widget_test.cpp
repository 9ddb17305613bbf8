/*
 * Checks where widgets end up on a canvas of 1080 by 1920 units when the screen, a parent or the
 * tree changes. Positions are read from the objects and rectangles from their widgets, so a layout
 * that updates just one of the two fails. Some checks come right after a change with no frame
 * between, because callers may rely on the new place at once.
 */
#include "platform/core/display.h"
#include "platform/ui/interface_fixture.h"

namespace spud {
namespace {

using WidgetTest = InterfaceFixture;

TEST_F(WidgetTest, IsLaidOutWhileBeingBuiltAndFollowsTheScreenWhileInactive) {
    Ref<Object> corner, safeCorner;
    Build([&](Scene& scene) {
        // The parent's offset and the inactive canvas must make no difference: the corner is at
        // 1080 - 100 and 1920 - 50 before the scene is finished.
        Object& canvas = scene.Add("Managers", {5, 6, 7}).AddChild("Canvas");
        canvas.SetActive(false);
        canvas.Add<Canvas>();
        corner = AddWidget(canvas.AddChild("Plain"), "Corner", At(kTopRight, {-100, -50}, {80, 40}));
        Object& safe = AddWidget(canvas, "Safe");
        safeCorner = AddWidget(safe, "Corner", At(kTopLeft, {0, 0}, {80, 40}));
        // Added after its child, which has to follow it all the same.
        safe.Add<SafeArea>();
        EXPECT_THAT(corner->Position(), IsNear(Vec3{980, 1870, 0}));
    });

    corner->SetPosition({900, 1870, 0});
    // The canvas stays 1080 wide, two units to a pixel, and becomes 2400 high. The corner keeps
    // its 50 from the top, at 2350, and the inset of 50 pixels puts the safe corner 100 units
    // down, at 2300.
    Screen().Resize({540, 1200}, 50, 0);
    Frames();
    EXPECT_THAT(corner->Position(), IsNear(Vec3{900, 2350, 0}));
    EXPECT_THAT(corner->Get<Widget>()->AnchoredPosition(), IsNear(Vec2{-180, -50}));
    EXPECT_THAT(safeCorner->Position(), IsNear(Vec3{0, 2300, 0}));
}

TEST_F(WidgetTest, FollowsItsParentsSizeAlsoAfterReparenting) {
    Object& first = WidgetAt({200, 200});
    Object& second = WidgetAt({700, 700}, {400, 100});
    Object& inner = AddWidget(first, "Inner", Fill({10, 10}));
    Object& edge = AddWidget(inner, "Edge", At(kMiddleRight, {0, 0}, {10, 10}));

    first.Get<Widget>()->SetSize({300, 200});
    EXPECT_THAT(edge.Position(), IsNear(Vec3{340, 200, 0}));

    inner.SetParent(second);
    // The centre stays at {200, 200} while the size becomes that of the new parent less 10 on each
    // side, 380 by 80.
    EXPECT_EQ(inner.Get<Widget>()->ScreenRect(), (Rect{{10, 160}, {390, 240}}));
    EXPECT_THAT(edge.Position(), IsNear(Vec3{390, 200, 0}));

    // Measured from the lower left corner of the second widget, {500, 650}.
    inner.Get<Widget>()->Place({kBottomLeft, kBottomLeft, kBottomLeft, {5, 5}, {20, 30}});
    EXPECT_EQ(inner.Get<Widget>()->ScreenRect(), (Rect{{505, 655}, {525, 685}}));
}

TEST_F(WidgetTest, ScreenCanvasStaysPutUnderAMovingParent) {
    Object& widget = WidgetAt({100, 100});
    Object& carrier = NewObject();
    screen.SetParent(carrier);
    carrier.SetPosition({3, 4, 5});
    carrier.SetEulerAngles({0, 90, 0});
    // The canvas takes its place again in the course of a frame, not at the moment its parent
    // moves.
    Frames();
    EXPECT_THAT(widget.Position(), IsNear(Vec3{100, 100, 0}, 0.01f));
}

}  // namespace
}  // namespace spud
