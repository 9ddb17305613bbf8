#include "platform/audio/audio_clip.h"

#include <algorithm>

namespace spud {
namespace {

constexpr size_t kSamplesClearedAtOnce = 8 * kSampleRate;

}  // namespace

AudioClip::AudioClip(std::string name, double seconds, Synthesis synthesis)
    : name(std::move(name)), duration(seconds), synthesis(std::move(synthesis)) {}

bool AudioClip::Prepare() const {
    // Even clearing fresh memory for a whole tune would cost a frame.
    const size_t length = SampleCount(duration);
    samples.reserve(length);
    samples.resize(std::min(length, samples.size() + kSamplesClearedAtOnce));
    if (samples.size() < length) return false;

    if (synthesis && synthesis(samples)) synthesis = nullptr;
    return !synthesis;
}

const Samples& AudioClip::GetSamples() const {
    while (!Prepare()) continue;
    return samples;
}

}  // namespace spud
