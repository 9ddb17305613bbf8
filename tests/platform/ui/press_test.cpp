/*
 * Checks who receives a press: the topmost widget, a button on a canvas in the world, a collider
 * or the floating stick. Buttons and PressRecorder append characters to the shared string heard,
 * so a single comparison covers which of them answered, in what order and how often. Press, MoveTo
 * and Release are separate steps so that a test can change the scene while the finger is down.
 */
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/floating_stick.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_fixture.h"

namespace spud {
namespace {

// Writes "(" for a press and ")" for a release into a string that it does not own, which therefore
// has to outlive the component.
class PressRecorder : public Component {
public:
    explicit PressRecorder(std::string& heard) : heard(heard) {}
    void ColliderPressed() override { heard += "("; }
    void ColliderReleased() override { heard += ")"; }

private:
    std::string& heard;
};

class PressTest : public InterfaceFixture {
protected:
    Button& AddButton(Object& object, char letter) {
        auto& button = object.Add<Button>();
        button.onClick.Subscribe(*this, [this, letter] { heard += letter; });
        return button;
    }

    FloatingStick& AddStick() {
        Object& area = AddWidget(screen, "Stick");
        // The children are built before the stick is added. No test assigns stick.handle, which
        // the stick provides itself.
        AddWidget(AddWidget(area, "Base", At(kCenter, {0, 0}, {300, 300})), "Handle");
        auto& stick = area.Add<FloatingStick>();
        stick.radius = 100;
        return stick;
    }

    std::string heard;
};

TEST_F(PressTest, GoesToTheTopmostWidgetOnly) {
    Object& upper = NewObject();
    upper.Add<Canvas>(1);
    auto& raycaster = upper.Add<Raycaster>();
    AddButton(AddWidget(upper, "Button"), 'u');
    AddButton(WidgetAt(middle), 'a');
    Button& later = AddButton(WidgetAt(middle), 'b');
    auto& group = later.Owner().Add<CanvasGroup>();
    // Lies above the buttons, but an image takes no touches unless told to, so it must not block
    // them.
    WidgetAt(middle).Add<Image>();

    Tap(middle);
    raycaster.SetEnabled(false);
    Tap(middle);
    // A group that is not interactable still takes the press, so this third tap is swallowed and
    // leaves no letter. With takesTouches off as well, the fourth one falls through to 'a'.
    group.interactable = false;
    Tap(middle);
    group.takesTouches = false;
    Tap(middle);
    EXPECT_EQ(heard, "uba");
}

TEST_F(PressTest, ButtonDoesNotClickWhenItsPressIsInterrupted) {
    const std::map<std::string, std::function<void(Button&)>> interruptions{
        {"slid off",
         [&](Button&) {
             MoveTo({0, 0});
         }},
        {"hidden for a moment", [](Button& b) { b.Owner().SetActive(false), b.Owner().SetActive(true); }},
        {"switched off", [](Button& b) { b.interactable = false; }},
        {"destroyed", [&](Button& b) { Destroy(b.Owner()), Frames(); }},
        {"covered", [&](Button&) { WidgetAt(middle).Add<Image>().takesTouches = true; }},
    };
    // Every round adds a new button on top of what earlier rounds left at the same place,
    // including the cover.
    for (const auto& [name, interrupt] : interruptions) {
        Button& button = AddButton(WidgetAt(middle), 'x');
        // A Ref, because one interruption destroys the face, which then tests as null below.
        const Ref<Object> face = button.face = AddWidget(button.Owner(), "Face");
        Press(middle);
        // The face sinks while the button is held, and has to be back in place after any
        // interruption that leaves it alive.
        EXPECT_LT(face->Position().y, middle.y) << name;
        interrupt(button);
        Release();
        EXPECT_EQ(heard, "") << name;
        EXPECT_TRUE(!face || face->Position().y == middle.y) << name;
    }
}

TEST_F(PressTest, ButtonThatActsOnPressClicksOnceAndSharesThePressWithATrigger) {
    Button& button = AddButton(WidgetAt(middle), 'x');
    button.actsOnPress = true;
    auto& entries = button.Owner().Add<EventTrigger>().entries;
    // Listed in a different order from the one in which the events must arrive, so the order in
    // heard comes from the press itself and not from the entries.
    for (const auto type :
         {TriggerType::PointerClick, TriggerType::PointerUp, TriggerType::Drag, TriggerType::PointerDown}) {
        entries.push_back({type, {}});
        entries.back().callback.Subscribe(*this,
                                          [this, type] { heard += std::to_string(static_cast<int>(type)); });
    }
    Press(middle);
    // Holding still must add neither another click nor a drag.
    Frames(2);
    MoveTo(middle + 5.0f);
    Release();
    EXPECT_EQ(heard, "x0123");
}

TEST_F(PressTest, PressablePointFindsWhatIsLeftUncovered) {
    Interface& interface = Interface::Current();
    Object& button = AddButton(WidgetAt(middle, {600, 600}), 'x').Owner();
    // The label takes no touches itself, but a press on it reaches the button, so its centre
    // counts as pressable.
    EXPECT_EQ(interface.PressablePoint(AddWidget(button, "Label")), middle);

    Object& cover = WidgetAt(middle, {500, 700});
    cover.Add<Image>().takesTouches = true;
    EXPECT_EQ(interface.HitTest(middle).Get(), &cover);
    // The cover spans x 290 to 790 and the button 240 to 840, which leaves a strip 50 wide on
    // either side. The point has to lie in one of them.
    Tap(interface.PressablePoint(button).value());
    EXPECT_EQ(heard, "x");

    cover.SetLocalScale(2);
    // At twice its size the cover spans x 40 to 1040 and y 260 to 1660, so nothing of the button
    // is left and the result is empty.
    EXPECT_FALSE(interface.PressablePoint(button));
    cover.SetLocalScale(0);
    EXPECT_EQ(interface.PressablePoint(button), middle);
}

TEST_F(PressTest, NearestWorldButtonIsPressedThroughTheStickAndTellsItsCollider) {
    Object& sign = AddButton(WorldCanvasAt({1, 1, 10}), 'n').Owner();
    // On the same line of sight as the first sign but twice as far, so both lie under one screen
    // point. It is created last, so distance decides and not age.
    AddButton(WorldCanvasAt({2, 2, 20}), 'f');
    sign.Add<BoxCollider>();
    sign.Add<PressRecorder>(heard);
    const FloatingStick& stick = AddStick();
    const Vec2 point = Camera::Main()->WorldToScreen(sign.Position());
    EXPECT_THAT(sign.Get<Widget>()->ScreenRect().Center(), IsNear(point, 0.1f));

    Press(point);
    // The stick's area lies under the finger too, yet must leave the press to the button in the
    // world.
    EXPECT_FALSE(stick.IsHeld());
    Release();
    // The collider hears both the press and the release before the click is reported.
    EXPECT_EQ(heard, "()n");

    AddWidget(screen, "Dimmer").Add<Image>().takesTouches = true;
    Tap(point);
    EXPECT_EQ(heard, "()n");
}

TEST_F(PressTest, GoesToAColliderWhenNoWidgetTakesIt) {
    NewObject("Camera").Add<Camera>();
    Object& box = NewObject("Box", {0, 0, 5});
    box.Add<BoxCollider>();
    box.Add<PressRecorder>(heard);
    Tap({10, 10});
    Press(middle);
    // The collider that took the press gets the release too, even when the finger has left it.
    MoveTo({10, 10});
    Release();
    AddButton(WidgetAt(middle), 'x');
    Tap(middle);
    EXPECT_EQ(heard, "()x");
}

TEST_F(PressTest, StickAppearsUnderTheFingerAndStaysInTheUnitCircle) {
    FloatingStick& stick = AddStick();
    const Ref<Object> base = stick.Owner().Child(0);
    EXPECT_FALSE(base->IsActive());
    const Vec2 start{300, 400};
    Press(start);
    EXPECT_TRUE(base->IsActive());
    // With a radius of 100, {3, 3} is too small to count, {-50, 0} gives exactly half, and {300,
    // 400}, of length 500, is cut to length 1. The handle then stops 100 from the start, at {360,
    // 480}.
    for (const auto& [drag, input] :
         {std::pair<Vec2, Vec2>{{3, 3}, {0, 0}}, {{-50, 0}, {-0.5f, 0}}, {{300, 400}, {0.6f, 0.8f}}}) {
        MoveTo(start + drag);
        EXPECT_THAT(Vec2(stick.Horizontal(), stick.Vertical()), IsNear(input));
    }
    EXPECT_THAT(stick.handle->Position(), IsNear(Vec3{360, 480, 0}));

    // Stops the stick while the finger is still down: the input drops to zero and the handle
    // returns, but the base goes only with the release.
    stick.Stop();
    Frames();
    EXPECT_EQ(stick.Vertical(), 0);
    EXPECT_THAT(stick.handle->Position(), IsNear(Vec3{start, 0}));
    Release();
    EXPECT_FALSE(base->IsActive());
}

TEST_F(PressTest, HiddenStickLetsGoAndPicksUpOnlyItsOwnPress) {
    const FloatingStick& stick = AddStick();
    const auto giveBack = [&] {
        // Hidden by hand, so that finding it active later proves that the stick has shown it
        // again.
        stick.Owner().Child(0)->SetActive(false);
        screen.SetActive(true);
        MoveTo(middle + Vec2{0, 200});
    };
    Press(middle);
    MoveTo(middle + Vec2{0, 100});
    screen.SetActive(false);
    EXPECT_EQ(stick.Vertical(), 0);
    giveBack();
    EXPECT_EQ(stick.Vertical(), 1);
    EXPECT_TRUE(stick.Owner().Child(0)->IsActive());

    screen.SetActive(false);
    // The new press begins while the stick is hidden, so it is not the stick's own and moving it
    // must not steer.
    Release();
    Press(middle);
    giveBack();
    EXPECT_EQ(stick.Vertical(), 0);
}

}  // namespace
}  // namespace spud
