/*
 * Adds the runner's settings: three switch rows in the shared settings window, and the presses
 * that open and close it. A press anywhere on a row hands that row to the SettingManager, which
 * sits on the window. The switches share one animator controller with a state for each position.
 */
#include "content/shell/settings_panel.h"

#include "content/shell/settings_widgets.h"
#include "content/ui/inputs.h"
#include "platform/animation/animator.h"
#include "shell/setting_manager.h"

namespace spud {
namespace {

/// `side` is 1 for the slide to "on" and -1 for the slide to "off". The track changes colour under way.
Clip Slide(float side) {
    // For "on" the handle goes from -kSwitchTravel to kSwitchTravel and the "On" picture appears
    // 0.15 into the clip, after about 0.03 s; for "off" both run the other way.
    const float on = side > 0 ? 1 : 0;
    return Clip::Once(0.22f)
        .On("Handle")
        .MoveX(Ramp(-side * kSwitchTravel, side * kSwitchTravel, Ease::OutBack))
        .Squash({{0, 1}, {0.3f, 0.85f}, {1, 1}})
        .On("On")
        .Show({{0, 1 - on}, {0.15f, on}});
}

SharedController SwitchController() {
    AnimatorController controller;
    controller.AddState(std::string(SettingManager::kOnState), Slide(1));
    controller.AddState(std::string(SettingManager::kOffState), Slide(-1));
    return controller.Share();
}

/// The whole row takes the press.
void AddSwitchRow(SettingManager& manager, const std::string& name, int index, std::string_view icon) {
    static const SharedController kController = SwitchController();
    Object& row = AddSettingRow(manager.Owner(), name, index, icon, name);
    // Must be added straight after AddSettingRow, to be the row's fourth child. The name is built
    // from the row's, as in "MusicButtonLock".
    Object& lock = AddWidget(row, name + "ButtonLock", SettingControlSpot());
    AddSwitchPicture(lock);
    // Lets the switch move even while game time stands still.
    lock.Add<Animator>(kController).useUnscaledTime = true;
    row.Add<Button>().onClick.Subscribe(manager, [&manager, &row] { manager.SetOnOff(row); });
}

}  // namespace

void AddRunnerSettings(Object& screenCanvas) {
    const SettingsParts parts = AddSettingsWindow(screenCanvas, 3);
    SettingManager& manager = parts.panel.window.Add<SettingManager>();
    AddSwitchRow(manager, "Music", 0, "music");
    AddSwitchRow(manager, "Sound", 1, "sound");
    AddSwitchRow(manager, "Vibration", 2, "vibration");

    Object& panel = parts.panel.root;
    parts.gear.onClick.Subscribe(panel, [&panel] { panel.SetActive(true); });
    parts.panel.close->onClick.Subscribe(panel, [&panel] { panel.SetActive(false); });
}

}  // namespace spud
