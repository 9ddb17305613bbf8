/*
 * Runs the restaurant's settings window, where the slider of a row mirrors a stored 0 or 1.
 * Created finds the rows and keeps their sliders, which the OpenClose methods dereference, so it
 * must run first. A click goes through Flip, which stores the new value at once and then moves the
 * slider; music and the joystick are then updated from the stored value, without waiting for the
 * animation. Opening the window also shuts the other clickable interface and the input, and
 * closing it brings them back.
 */
#include "shell/settings.h"

#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "shell/game_components.h"
#include "shell/setting_keys.h"
#include "shell/sound_manager_general.h"

namespace spud {
namespace {

constexpr std::string_view kJoystickSettingKey = "isJoystickOpen";
// Closing the window puts the button's parent here, whatever place it had before, so the number
// must match the scene's layout.
constexpr int kRestingSiblingIndex = 4;
constexpr float kSlideTime = 0.01f;  // seconds

bool IsOn(std::string_view key) { return Prefs().GetInt(key, 1, 0, 1) == 1; }

}  // namespace

void Settings::Created() {
    settingsObjects = Owner().Parent()->Find("SettingsUi");
    vibrationSlider = SetUpRow("Vibration", kVibrationSettingKey);
    musicSlider = SetUpRow("Music", kMusicSettingKey);
    effectsSlider = SetUpRow("SoundEffects", kSoundSettingKey);
    joystickSlider = SetUpRow("Joystick", kJoystickSettingKey);
    // Hidden only after SetUpRow has looked the row up, so the window needs a "Joystick" row even
    // when there is no joystick canvas.
    if (!joystickCanvas) settingsObjects->Find("Window/Joystick")->SetActive(false);
    FollowJoystickSetting();
}

void Settings::Destroyed() {
    if (const Ref<SoundManagerGeneral> sound = SoundManagerGeneral::Instance())
        sound->musicSource->StopPlaying();
}

void Settings::Started() {
    const Ref<SoundManagerGeneral> sound = SoundManagerGeneral::Instance();
    if (sound && IsOn(kMusicSettingKey)) sound->PlayMusic(GetAmbianceSound());
}

Ref<Slider> Settings::SetUpRow(std::string_view row, std::string_view key) {
    const int value = IsOn(key) ? 1 : 0;
    // Writing the value back turns a missing key into a stored 1. Effects depend on this, because
    // SoundManagerGeneral takes a missing sound key as off.
    Prefs().SetInt(key, value);
    const Ref<Slider> slider = settingsObjects->Find("Window")->Find(row)->Find("Button/Slider")->Get<Slider>();
    slider->SetValue(static_cast<float>(value));
    return slider;
}

void Settings::OpenSettings() {
    Owner().Parent()->SetAsLastSibling();
    settingsObjects->SetActive(true);
    Owner().Get<Button>()->interactable = false;
    Registry().StopAndCloseInput();
    Registry().CloseAllClickableUIs();
}

void Settings::CloseSettings() {
    Owner().Parent()->SetSiblingIndex(kRestingSiblingIndex);
    settingsObjects->SetActive(false);
    Owner().Get<Button>()->interactable = true;
    Registry().OpenAllClickableUIs();
    Registry().OpenJoystick();
}

void Settings::OpenCloseVibration() { Flip(kVibrationSettingKey, *vibrationSlider); }

// Needs no follow-up step, since SoundManagerGeneral reads the sound key before each effect and
// footstep.
void Settings::OpenCloseEffectsSound() { Flip(kSoundSettingKey, *effectsSlider); }

void Settings::OpenCloseMusicSound() {
    Flip(kMusicSettingKey, *musicSlider);
    FollowMusicSetting();
}

void Settings::OpenCloseJoystick() {
    Flip(kJoystickSettingKey, *joystickSlider);
    FollowJoystickSetting();
}

void Settings::Flip(std::string_view key, Slider& slider) {
    const int value = IsOn(key) ? 0 : 1;
    Prefs().SetInt(key, value);

    Button& button = *slider.Owner().Parent()->Get<Button>();
    button.interactable = false;
    // The target comes from the slider, which rests at 0 or 1: from 1 it goes to 0, and from 0 to
    // 1. The button is locked meanwhile, so a second click cannot start a flip from a position in
    // between.
    const float target = slider.Value() != 0 ? 0.0f : 1.0f;
    const auto get = [&slider] { return slider.Value(); };
    const auto set = [&slider](float position) { slider.SetValue(position); };
    Tween::Value(slider, get, set, target, kSlideTime).OnComplete([&slider, &button, target] {
        // Ends on exactly 0 or 1, which the next flip's comparison with 0 relies on.
        slider.SetValue(target);
        button.interactable = true;
    });
}

const Sound& Settings::GetAmbianceSound() const {
    return SoundManagerGeneral::Instance()->Sounds().chickenRestaurantBackgroundMusic;
}

void Settings::FollowMusicSetting() {
    const Ref<SoundManagerGeneral> sound = SoundManagerGeneral::Instance();
    // Without the sound service only the stored setting changes.
    if (!sound) return;
    if (IsOn(kMusicSettingKey)) {
        sound->PlayMusic(GetAmbianceSound());
    } else {
        sound->musicSource->StopPlaying();
    }
}

void Settings::FollowJoystickSetting() {
    if (joystickCanvas) joystickCanvas->alpha = IsOn(kJoystickSettingKey) ? 1 : 0;
}

}  // namespace spud
