#pragma once

#include <cstdint>

#include "platform/audio/audio_clip.h"

namespace spud {

/// Names one playing of a clip. An engine uses no id twice, and none is 0.
using VoiceId = uint64_t;

/// A device that mixes voices. It smooths every change of loudness, so that nothing clicks, and keeps the
/// sum from clipping. A voice that has run out or was never started is ignored.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void Start(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    /// Called once a frame. While `paused`, every voice is silent and keeps its place.
    virtual void Update(bool paused) = 0;
};

}  // namespace spud
