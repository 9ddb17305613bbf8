#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

class CanvasGroup;
class Slider;
struct Sound;

/// The restaurant's settings button. Under its sibling "SettingsUi/Window" the rows "Vibration", "Music",
/// "SoundEffects" and "Joystick" each have a "Button/Slider".
class Settings : public Component {
public:
    Ref<CanvasGroup> joystickCanvas;  ///< without one the window has no "Joystick" row

    void OpenSettings();
    void CloseSettings();
    void OpenCloseVibration();
    void OpenCloseMusicSound();
    void OpenCloseEffectsSound();
    void OpenCloseJoystick();
    /// The restaurant's music.
    const Sound& GetAmbianceSound() const;

private:
    void Created() override;
    void Started() override;
    /// The sound service outlives the restaurant, and its music would play on under the runner's own.
    void Destroyed() override;
    Ref<Slider> SetUpRow(std::string_view row, std::string_view key);
    void Flip(std::string_view key, Slider& slider);
    void FollowMusicSetting();
    void FollowJoystickSetting();

    Ref<Object> settingsObjects;
    Ref<Slider> vibrationSlider;
    Ref<Slider> musicSlider;
    Ref<Slider> effectsSlider;
    Ref<Slider> joystickSlider;
};

}  // namespace spud
