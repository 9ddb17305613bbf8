#pragma once

#include "platform/audio/audio_output.h"
#include "platform/audio/audio_source.h"
#include "platform/core/ambient.h"
#include "platform/scene/roster.h"

namespace spud {

/// Keeps the sources' clock and passes what they play on to the device.
class AudioSystem : public Ambient<AudioSystem> {
public:
    /// `output` is null for silence, and otherwise outlives this.
    explicit AudioSystem(AudioOutput* output) : output(output) {}

    /// Unscaled seconds, not counting those for which time was held.
    double Now() const { return now; }

    void Add(AudioSource& source) { sources.Add(source); }
    void StopVoice(VoiceId voice) { output->Stop(voice); }
    /// Once a frame, after the last of the game's code that may play something.
    void Update();

private:
    void Feed(AudioSource& source);

    AudioOutput* output;
    Roster<AudioSource> sources;
    double now = 0;
    VoiceId lastVoice = 0;
};

}  // namespace spud
