#include "platform/audio/audio_source.h"

#include "platform/audio/audio_system.h"
#include "platform/core/game_clock.h"
#include "platform/core/journal.h"
#include "platform/scene/object.h"

namespace spud {

void AudioSource::Play() {
    StopPlaying();
    // Not IsRunning: a creation step may play a source whose own turn to be enabled has not come yet.
    if (!clip || !IsEnabled() || !Owner().IsActive()) return;
    playing = clip;
    endsAt = loop ? kInfinity : AudioSystem::Current().Now() + clip->Duration();
    Note(Effect::Sound, clip->Name());
}

void AudioSource::StopPlaying() {
    playing = nullptr;
    if (voice != 0) AudioSystem::Current().StopVoice(std::exchange(voice, 0));
}

bool AudioSource::IsPlaying() const {
    return playing && AudioSystem::Current().Now() + kTimeTolerance < endsAt;
}

void AudioSource::Created() { AudioSystem::Current().Add(*this); }

void AudioSource::Enabled() {
    if (playWhenEnabled) Play();
}

}  // namespace spud
