/*
 * Plays effects, footsteps and music by giving a source the clip and volume and starting it.
 * Effects look for a silent source among several, while footsteps and music have one source each,
 * so a new sound there replaces the old one. Created fetches the library from its own object and
 * must run before Sounds() is used.
 */
#include "shell/sound_manager_general.h"

#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "platform/storage/store.h"
#include "shell/setting_keys.h"

namespace spud {
namespace {

bool EffectsAreOn() { return Prefs().GetInt(kSoundSettingKey, 0) != 0; }

void PlayOn(AudioSource& source, const Sound& sound) {
    // Returns before touching the source, so an absent sound does not interrupt what is playing.
    if (!sound.clip) return;
    source.clip = sound.clip;
    source.volume = sound.volume;
    source.Play();
}

Sound DrawFrom(std::span<const Sound> choices) {
    // An empty list gives a Sound without a clip, which PlayOn then skips.
    return choices.empty() ? Sound{} : choices[Rng().Int(0, static_cast<int>(choices.size()))];
}

}  // namespace

void SoundManagerGeneral::Created() {
    Singleton::Created();
    KeepAcrossScenes(Owner());
    sounds = Owner().Get<spud::Sounds>();
}

void SoundManagerGeneral::PlayEffect(const Sound& sound) {
    if (EffectsAreOn()) PlayOn(AvailableAudioSource(), sound);
}

void SoundManagerGeneral::PlayRandomSoundEffect(std::span<const Sound> choices) {
    PlayEffect(DrawFrom(choices));
}

void SoundManagerGeneral::PlayMusic(const Sound& sound) {
    musicSource->loop = true;
    PlayOn(*musicSource, sound);
}

void SoundManagerGeneral::PlayFootstepSound(const Sound& sound) {
    if (EffectsAreOn()) PlayOn(*footstepSource, sound);
}

void SoundManagerGeneral::PlayRandomFootstepSound(std::span<const Sound> choices) {
    PlayFootstepSound(DrawFrom(choices));
}

AudioSource& SoundManagerGeneral::AvailableAudioSource() const {
    for (const Ref<AudioSource>& source : effectsSources) {
        if (!source->IsPlaying()) return *source;
    }
    // When all sources are busy, the new effect takes over the last one; with four sources that is
    // index 3.
    return *effectsSources.at(effectsSources.size() - 1);
}

void PlayLibraryEffect(Sound Sounds::*effect) {
    if (const auto service = SoundManagerGeneral::Instance()) service->PlayEffect(service->Sounds().*effect);
}

}  // namespace spud
