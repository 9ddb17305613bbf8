#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

/// The runner's settings window, which pauses the run while it is shown. Its children "Music", "Sound" and
/// "Vibration" are the switches, each drawn by the animator of its fourth child, such as "MusicButtonLock".
class SettingManager : public Component {
public:
    static constexpr std::string_view kOnState = "ui_switch_on";
    static constexpr std::string_view kOffState = "ui_switch_off";

    /// Flips the setting that the switch is named after.
    void SetOnOff(Object& switchObjWithName);

private:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
};

}  // namespace spud
