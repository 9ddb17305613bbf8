/*
 * Builds the gear, the settings window behind it and one switch row for each entry of a table. A
 * press runs from the row's button to a member function of the Settings component, which sits on
 * the gear's own object. The picture of a switch follows separately: it moves when the value of
 * its slider changes, not when the button is pressed.
 */
#include "content/restaurant/restaurant_settings.h"

#include "content/shell/settings_widgets.h"
#include "content/ui/inputs.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "shell/settings.h"

namespace spud {
namespace {

struct SwitchRow {
    const char* name;
    const char* icon;
    const char* caption;
    void (Settings::*flip)();
};

// The order here is the order of the rows, and the window is sized by the length of this table, so
// a new entry needs no other change in this file.
constexpr SwitchRow kSwitchRows[] = {
    {"Music", "music", "Music", &Settings::OpenCloseMusicSound},
    {"SoundEffects", "sound", "Sound", &Settings::OpenCloseEffectsSound},
    {"Vibration", "vibration", "Vibration", &Settings::OpenCloseVibration},
    {"Joystick", "joystick", "Joystick", &Settings::OpenCloseJoystick},
};

// A value of exactly 0.5 counts as off.
void ShowSwitch(Object& picture, float value) {
    const bool on = value > 0.5f;
    picture.Find("On")->SetActive(on);
    Tween::LocalMoveX(*picture.Find("Handle"), on ? kSwitchTravel : -kSwitchTravel, 0.2f)
        .SetEase(Ease::OutBack);
}

/// The whole row takes the press; the slider only shows the state.
void AddSwitchRow(Object& window, Settings& settings, const SwitchRow& row, int index) {
    Object& button = AddWidget(AddSettingRow(window, row.name, index, row.icon, row.caption), "Button");
    button.Add<Button>().onClick.Subscribe(settings, row.flip);

    Object& picture = AddWidget(button, "Slider", SettingControlSpot());
    AddSwitchPicture(picture);
    // Starts in the off position without a tween, because ShowSwitch runs only when the slider's
    // value changes.
    picture.Find("On")->SetActive(false);
    picture.Find("Handle")->Get<Widget>()->SetAnchoredPosition({-kSwitchTravel, 0});
    picture.Add<CanvasGroup>().takesTouches = false;
    // The lambda keeps a reference to the picture, which is also the object that carries the
    // slider.
    picture.Add<Slider>().onValueChanged.Subscribe(picture,
                                                   [&picture](float value) { ShowSwitch(picture, value); });
}

}  // namespace

Object& AddRestaurantSettings(Object& screenCanvas, CanvasGroup& stick) {
    const SettingsParts parts = AddSettingsWindow(screenCanvas, std::size(kSwitchRows));
    auto& settings = parts.gear.Owner().Add<Settings>();
    settings.joystickCanvas = stick;
    int index = 0;
    for (const SwitchRow& row : kSwitchRows) AddSwitchRow(parts.panel.window, settings, row, index++);
    parts.gear.onClick.Subscribe(settings, &Settings::OpenSettings);
    parts.panel.close->onClick.Subscribe(settings, &Settings::CloseSettings);
    return parts.gear.Owner();
}

}  // namespace spud
