/*
 * Enables or disables the runner's music source, either from the stored setting or outright,
 * through static calls that look up the shared instance.
 */
#include "runner/runner_music.h"

#include "platform/audio/audio_source.h"
#include "platform/storage/store.h"
#include "shell/setting_keys.h"

namespace spud {

void BackgroundSoundCheckForPotato::OpenPotatoBackgroundSound() { backgroundPotatoSound->SetEnabled(true); }

void BackgroundSoundCheckForPotato::ClosePotatoBackgroundSound() { backgroundPotatoSound->SetEnabled(false); }

void BackgroundSoundCheckForPotato::FollowMusicSetting() {
    // The default of 1 lets the music play until the setting has been stored as 0.
    if (Prefs().GetInt(kMusicSettingKey, 1, 0, 1) == 0) return Silence();
    if (Instance()) Instance()->OpenPotatoBackgroundSound();
}

void BackgroundSoundCheckForPotato::Silence() {
    if (Instance()) Instance()->ClosePotatoBackgroundSound();
}

}  // namespace spud
