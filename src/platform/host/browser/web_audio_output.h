#pragma once

#include <vector>

#include "platform/audio/audio_output.h"

namespace spud {

/// Hands each clip to page/sound.js once, which plays and mixes them.
class WebAudioOutput final : public AudioOutput {
public:
    void Start(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) override;
    void SetVolume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    void Update(bool paused) override;

private:
    std::vector<AudioClipRef> loaded;  ///< held, so that no other clip comes to have the same address
};

}  // namespace spud
