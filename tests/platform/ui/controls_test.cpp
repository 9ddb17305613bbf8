/*
 * Drives the toggle, slider, drop-down and text field with simulated taps and keys, and compares
 * their reports with an exact list. Record turns each event value into text in changes, so reports
 * of several controls land in one list in order, and an extra report fails a test just as a
 * missing one does. Controls are subscribed before they are touched, since earlier reports would
 * be lost.
 */
#include "platform/ui/controls.h"

#include "platform/core/input.h"
#include "platform/ui/image.h"
#include "platform/ui/interface_fixture.h"
#include "platform/ui/text.h"

namespace spud {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceFixture {
protected:
    template <class T>
    void Record(Event<T>& event) {
        event.Subscribe(*this, [this](T value) { changes.push_back(fmt::format("{}", value)); });
    }

    std::vector<std::string> changes;
};

TEST_F(ControlsTest, ToggleReportsOnlyChanges) {
    auto& toggle = WidgetAt(middle).Add<Toggle>();
    toggle.onVisual = AddWidget(toggle.Owner(), "On");
    Record(toggle.onValueChanged);
    Tap(middle);
    // The tap has already turned it on, so this adds no second "true".
    toggle.SetOn(true);
    EXPECT_TRUE(toggle.onVisual->IsActive());
    toggle.SetOn(false);
    EXPECT_FALSE(toggle.onVisual->IsActive());
    EXPECT_THAT(changes, ElementsAre("true", "false"));
}

TEST_F(ControlsTest, SliderFollowsTheFingerInStepsWithinItsRange) {
    auto& slider = WidgetAt({500, 500}, {400, 100}).Add<Slider>();
    slider.minValue = 1;
    slider.maxValue = 5;
    slider.step = 1;
    slider.handle = AddWidget(slider.Owner(), "Handle", At(kMiddleLeft, {0, 0}, {50, 50}));
    slider.fill = slider.Owner().Add<Image>();
    Record(slider.onValueChanged);

    Press({410, 500});
    // The slider spans x 300 to 700, so 420 means 1 + 0.3 * 4 = 2.2, which snaps to 2 with the
    // handle at 400. The press at 410 gave 2 already, so nothing new is reported.
    MoveTo({420, 500});
    EXPECT_THAT(slider.handle->Position(), IsNear(Vec3{400, 500, 0}));
    EXPECT_EQ(slider.fill->FillAmount(), 0.25f);
    MoveTo({1000, 0});
    Release();
    // NAN must leave no report, while -3 ends at the minimum, 1.
    slider.SetValue(NAN);
    slider.SetValue(-3);
    EXPECT_THAT(changes, ElementsAre("2", "5", "1"));
}

TEST_F(ControlsTest, DropDownOpensOverLaterWidgetsAndSwallowsTheOutsidePress) {
    auto& list = WidgetAt({500, 1000}, {300, 100}).Add<DropDown>();
    list.caption = list.Owner().Add<Text>();
    list.SetOptions({"A", "B", "C"});
    Record(list.onValueChanged);
    // Added later and covering y 100 to 900, this toggle would take the presses meant for the open
    // list; its "true" in changes would give that away.
    Record(WidgetAt({500, 500}, {1000, 800}).Add<Toggle>().onValueChanged);

    Tap({500, 1000});
    // The rows hang below the control from y 950, each 100 high, so 800 falls on the second.
    Tap({500, 800});
    EXPECT_EQ(list.caption->GetText(), "B");
    Tap({500, 1000});
    EXPECT_TRUE(list.IsOpen());
    Tap({100, 200});
    EXPECT_FALSE(list.IsOpen());
    list.SetValue(9);

    // With no room below, it opens upwards.
    list.Owner().SetPosition({500, 50, 0});
    Tap({500, 50});
    // Opened upwards, the first option is the farthest row, y 300 to 400, so this picks 0.
    Tap({500, 350});
    EXPECT_THAT(changes, ElementsAre("1", "2", "0"));
}

TEST_F(ControlsTest, TextFieldTakesTypingOnlyWhileEditing) {
    auto& field = WidgetAt(middle).Add<TextField>();
    field.maxLength = 3;
    Record(field.onValueChanged);
    const auto type = [&](std::string_view keys) {
        Input().Type(keys);
        Frames();
    };
    type("no");
    Tap(middle);
    EXPECT_TRUE(Input().wantsKeyboard);
    // Backspace on empty text does nothing, × is added and erased as one character though it is
    // two bytes, the tab is skipped, and 9 would be a fourth character. The newline ends editing,
    // so the last backspace is ignored.
    type("\b1×\b2\t×9\n\b");
    EXPECT_THAT(changes, ElementsAre("1", "1×", "1", "12", "12×"));
    EXPECT_FALSE(Input().wantsKeyboard);

    Tap(middle);
    Tap({10, 10});
    EXPECT_FALSE(Input().wantsKeyboard);
    Tap(middle);
    screen.SetActive(false);
    EXPECT_FALSE(Input().wantsKeyboard);
}

}  // namespace
}  // namespace spud
