/*
 * Starts and stops the sources on the child objects. Playing depends on the sound setting and on
 * the run having started; stopping depends on neither.
 */
#include "shell/sound_manager.h"

#include "platform/audio/audio_source.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "runner/run_manager.h"
#include "shell/setting_keys.h"

namespace spud {

void SoundManager::PlaySound(SoundType type, bool isRecursive) {
    // The setting is tested first, so the run manager has to exist only while sound is on.
    if (Prefs().GetInt(kSoundSettingKey, 1) == 0 || !GManager::Instance()->isGameStarted) return;
    AudioSource& source = SourceOf(type);
    if (isRecursive || !source.IsPlaying()) source.Play();
}

void SoundManager::StopSound(SoundType type) { SourceOf(type).StopPlaying(); }

AudioSource& SoundManager::SourceOf(SoundType type) const {
    return *Owner().Child(static_cast<int>(type))->Get<AudioSource>();
}

}  // namespace spud
