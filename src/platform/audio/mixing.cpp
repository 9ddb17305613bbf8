#include "platform/audio/mixing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spud {
namespace {

/// Four echoes that feed one another, so that they thicken into a short, soft reverberation.
class Room {
public:
    explicit Room(float amount) : amount(amount) {}

    float Next(float input) {
        // The tiny constant keeps a dying tail out of the vanishingly small floats, which are very slow.
        input += 1e-12f;
        offset += (input - offset) * kOffsetFollow;
        bass += (input - bass) * kBassFollow;
        mellow += (input - bass - mellow) * kTrebleFollow;
        const float a = Echo(0), b = Echo(1), c = Echo(2), d = Echo(3);
        lines[position] = {mellow + kFeedback * (a + b + c + d), mellow + kFeedback * (a - b + c - d),
                           kFeedback * (a + b - c - d) - mellow, mellow + kFeedback * (a - b - c + d) + 1e-12f};
        position = (position + 1) % kLength;
        return input - offset + amount * (a + b + c + d) / 2;
    }

private:
    static constexpr size_t kLength = 2048;
    static constexpr size_t kDelays[] = {887, 1249, 1601, 2011};  // primes, so that no pitch rings out
    static constexpr float kFeedback = 0.36f;                     // at 0.5 it would never die away
    static constexpr float kOffsetFollow = 0.003f;                // about 20 Hz
    static constexpr float kBassFollow = 0.045f;                  // about 320 Hz
    static constexpr float kTrebleFollow = 0.4f;                  // about 3.6 kHz

    float Echo(size_t line) const { return lines[(position + kLength - kDelays[line]) % kLength][line]; }

    std::array<std::array<float, 4>, kLength> lines{};
    size_t position = 0;
    float amount;
    float offset = 0;
    float bass = 0;
    float mellow = 0;
};

void FadeOut(Samples& samples, float seconds) {
    const size_t count = std::min(SampleCount(seconds), samples.size());
    for (size_t i = 0; i < count; ++i) {
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
    }
}

}  // namespace

void MixIntoLoop(Samples& loop, size_t first, const Samples& sound, float gain) {
    for (size_t done = 0; done < sound.size();) {
        const size_t start = (first + done) % loop.size();
        const size_t count = std::min(sound.size() - done, loop.size() - start);
        for (size_t i = 0; i < count; ++i) loop[start + i] += sound[done + i] * gain;
        done += count;
    }
}

void AddRoom(Samples& samples, float amount, Tail tail) {
    Room room(amount);
    if (tail == Tail::Wrap) {
        // The room hears the end first, so that it is still ringing with it at the start.
        const size_t heard = std::min(SampleCount(1.5), samples.size());
        for (size_t i = samples.size() - heard; i < samples.size(); ++i) room.Next(samples[i]);
    }
    for (float& sample : samples) sample = room.Next(sample);
}

void ScaleToPeak(Samples& samples, float peak) {
    float loudest = 1e-6f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    const float scale = peak / loudest;
    for (float& sample : samples) sample *= scale;
}

AudioClipRef MakeClip(const SoundEffect& effect, const std::function<void(Samples&)>& perform) {
    return std::make_shared<AudioClip>(effect.name, effect.seconds, [effect, perform](Samples& samples) {
        perform(samples);
        samples.resize(SampleCount(effect.seconds));
        AddRoom(samples, effect.room, Tail::Cut);
        FadeOut(samples, std::min(effect.seconds / 4, 0.06f));
        ScaleToPeak(samples, effect.peak);
        return true;
    });
}

}  // namespace spud
