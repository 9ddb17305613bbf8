/*
 * Shows and flips the sound, music and vibration switches. The stored preferences are the only
 * state: a draw reads the key again instead of keeping a copy. The window's being enabled closes
 * the level buttons and pauses the run, and its being disabled opens the buttons and resumes the
 * run.
 */
#include "shell/setting_manager.h"

#include "platform/animation/animator.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "runner/level_buttons.h"
#include "runner/run_manager.h"
#include "runner/runner_music.h"
#include "shell/setting_keys.h"

namespace spud {
namespace {

constexpr int kLockIndex = 3;

// The object's name is part of the stored key: "Music" gives "settings_Music". Renaming a switch
// in the scene would cut it off from its setting.
std::string KeyOf(const Object& settingSwitch) { return "settings_" + settingSwitch.name; }

bool IsOn(const Object& settingSwitch) { return Prefs().GetInt(KeyOf(settingSwitch), 1, 0, 1) == 1; }

/// `phase` is 0 to slide the knob over, and 1 to show it where it ends.
void Draw(const Object& settingSwitch, float phase) {
    const auto state = IsOn(settingSwitch) ? SettingManager::kOnState : SettingManager::kOffState;
    settingSwitch.Child(kLockIndex)->Get<Animator>()->Play(state, phase);
}

void PauseRun(bool paused) {
    // Without a run manager there is nothing to pause, and the call does nothing.
    if (const Ref<GManager> run = GManager::Instance()) run->isGamePaused = paused;
}

}  // namespace

void SettingManager::Created() {
    // Sound, music and vibration are on for a player who has not chosen yet.
    for (const auto key : {kVibrationSettingKey, kMusicSettingKey, kSoundSettingKey}) Prefs().EnsureInt(key, 1);
    for (const char* name : {"Music", "Sound", "Vibration"}) Draw(*Owner().Find(name), 1);
}

void SettingManager::SetOnOff(Object& switchObjWithName) {
    // The write has to come before Draw, which reads the new state back from the preferences.
    Prefs().SetInt(KeyOf(switchObjWithName), IsOn(switchObjWithName) ? 0 : 1);
    Draw(switchObjWithName, 0);
    BackgroundSoundCheckForPotato::FollowMusicSetting();
}

void SettingManager::Enabled() {
    if (const auto buttons = OpenCloseCheckForPotatoLevelUIs::Find()) buttons->CloseClickablesFromSettings();
    PauseRun(true);
}

void SettingManager::Disabled() {
    if (const auto buttons = OpenCloseCheckForPotatoLevelUIs::Find()) buttons->OpenAllClickableUIs();
    PauseRun(false);
}

}  // namespace spud
