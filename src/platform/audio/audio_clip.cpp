#include "platform/audio/audio_clip.h"

namespace spud {

AudioClip::AudioClip(std::string name, double seconds, Synthesis synthesis)
    : name(std::move(name)), duration(seconds), synthesis(std::move(synthesis)) {}

bool AudioClip::Prepare() const {
    if (samples.empty()) samples.resize(SampleCount(duration));
    if (synthesis && synthesis(samples)) synthesis = nullptr;
    return !synthesis;
}

const Samples& AudioClip::GetSamples() const {
    while (!Prepare()) continue;
    return samples;
}

}  // namespace spud
