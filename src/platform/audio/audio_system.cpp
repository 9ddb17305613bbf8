#include "platform/audio/audio_system.h"

#include <cmath>

#include "platform/core/game_clock.h"
#include "platform/core/math.h"

namespace spud {

void AudioSystem::Update() {
    const bool paused = Time().IsHeld();
    if (output) output->Update(paused);
    if (paused) return;
    if (output) sources.ForEachRunning([this](AudioSource& source) { Feed(source); });
    now += Time().UnscaledDelta();
}

void AudioSystem::Feed(AudioSource& source) {
    if (!source.IsPlaying()) return;
    const float volume = Clamp01(source.volume);
    if (source.voice != 0) {
        output->SetVolume(source.voice, volume);
    } else if (source.playing->Prepare()) {
        // One slice a frame: the first playing of a long clip comes in a moment late, and no frame stalls.
        source.voice = ++lastVoice;
        output->Start(source.voice, source.playing, volume, std::isinf(source.endsAt));
    }
}

}  // namespace spud
