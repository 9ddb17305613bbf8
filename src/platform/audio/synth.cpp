#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/math.h"
#include "platform/core/random.h"

namespace spud {
namespace {

constexpr float kSampleSeconds = 1.0f / kSampleRate;
constexpr size_t kSamplesPerRetune = 32;  // sweeps move in steps too fine to hear
constexpr float kHighestPartial = 15000;  // Hz

/// The sine of an angle in turns, good to -80 dB and several times faster than the library's.
float SineOfTurns(float turns) {
    const float centred = turns - static_cast<float>(static_cast<int>(turns + 8.5f) - 8);
    const float x = std::copysign(0.25f - std::abs(std::abs(centred) - 0.25f), centred);
    return x * (6.28128f + x * x * (-41.09526f + x * x * 73.5855f));
}

float Wrapped(float phase) { return phase >= 1 ? phase - 1 : phase; }

/// What rounds off a jump at phase 0. A bare jump has overtones that fold back down as a harsh whine.
float EdgeRounding(float phase, float step) {
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 - (1 - phase) / step) * (1 - (1 - phase) / step);
    return 0;
}

float Sawtooth(float phase, float step) { return 2 * phase - 1 - EdgeRounding(phase, step); }

/// The factor a sample that makes a level fall to 1/e in `seconds`; 1 for 0 seconds.
float DecayFactor(float seconds) { return seconds > 0 ? std::exp(-kSampleSeconds / seconds) : 1; }

class Oscillator {
public:
    explicit Oscillator(const Tone& tone)
        : tone(tone),
          noise(static_cast<uint64_t>(tone.hz)),
          depth(tone.modulator.index / (2 * kPi)),
          depthDecay(DecayFactor(tone.modulator.decay)) {}

    void Retune(float time) {
        const float arrived = tone.glide.seconds > 0 ? 1 - std::exp(-time / tone.glide.seconds) : 0;
        const float wobble = tone.vibrato.depth * SineOfTurns(time * tone.vibrato.hz);
        step = glm::mix(tone.hz, tone.glide.toHz, arrived) * (1 + wobble) * kSampleSeconds;
        if (depth < 1e-5f) depth = 0;  // vanishingly small floats are very slow to compute with
    }

    float Next() {
        if (tone.wave == Wave::Noise) return noise.Float(-1, 1);
        phase = Wrapped(phase + step);
        if (tone.wave == Wave::Saw) return Sawtooth(phase, step);
        if (tone.wave == Wave::Square) return Sawtooth(phase, step) - Sawtooth(Wrapped(phase + 0.5f), step);
        if (tone.wave == Wave::Triangle) return 4 * std::abs(phase - 0.5f) - 1;
        if (depth == 0) return SineOfTurns(phase);
        modulatorPhase = Wrapped(modulatorPhase + step * tone.modulator.ratio);
        depth *= depthDecay;
        return SineOfTurns(phase + depth * SineOfTurns(modulatorPhase));
    }

private:
    const Tone& tone;
    Random noise;
    float depth;  ///< of the modulation, in turns
    float depthDecay;
    float phase = 0;
    float modulatorPhase = 0;
    float step = 0;
};

/// A two-pole state-variable filter, which stays stable while its cutoff moves.
class SweptFilter {
public:
    explicit SweptFilter(const Filter& filter) : filter(filter), damping(1 / filter.resonance) {}

    void Retune(float progress) {
        if (filter.pass == Pass::All || (filter.toHz == 0 && progress > 0)) return;
        const float hz = filter.toHz > 0 ? filter.hz * std::pow(filter.toHz / filter.hz, progress) : filter.hz;
        slope = std::tan(kPi * hz * kSampleSeconds);
        scale = 1 / (1 + slope * (slope + damping));
    }

    float Next(float input) {
        if (filter.pass == Pass::All) return input;
        const float high = (input - (slope + damping) * bandState - lowState) * scale;
        const float band = slope * high + bandState;
        const float low = slope * band + lowState;
        bandState = band + slope * high;
        lowState = low + slope * band;
        return filter.pass == Pass::Low ? low : filter.pass == Pass::Band ? band * damping : high;
    }

private:
    Filter filter;
    float damping;
    float slope = 0;
    float scale = 1;
    float bandState = 0;
    float lowState = 0;
};

/// Adds `next(index)` under an envelope.
template <class Next>
void AddShaped(Samples& samples, float at, float seconds, float gain, Envelope envelope, Next&& next) {
    const size_t first = SampleCount(at);
    const size_t count = SampleCount(seconds);
    samples.resize(std::max(samples.size(), first + count));
    const float rise = kSampleSeconds / std::max(envelope.attack, kSampleSeconds);
    const float fall = kSampleSeconds / std::max(envelope.release, kSampleSeconds);
    const float decay = DecayFactor(envelope.decay);
    for (size_t i = 0; i < count && gain > 1e-6f; ++i, gain *= decay) {
        const float edge = std::min({static_cast<float>(i) * rise, static_cast<float>(count - i) * fall, 1.0f});
        samples[first + i] += next(i) * gain * edge * edge * (3 - 2 * edge);
    }
}

/// One period of a string as it is let go: pulled aside near one end, with a softened corner.
Samples PluckedShape(size_t length, float brightness) {
    Samples shape(length);
    for (int harmonic = 1; harmonic <= 12; ++harmonic) {
        const auto n = static_cast<float>(harmonic);
        const float level = SineOfTurns(n * 0.11f) * std::pow(glm::mix(0.55f, 0.95f, brightness), n - 1) / n;
        for (size_t i = 0; i < length; ++i) {
            shape[i] += level * SineOfTurns(n * static_cast<float>(i) / static_cast<float>(length));
        }
    }
    return shape;
}

}  // namespace

void AddTone(Samples& samples, float at, const Tone& tone) {
    Oscillator oscillator(tone);
    SweptFilter filter(tone.filter);
    AddShaped(samples, at, tone.seconds, tone.gain, tone.envelope, [&](size_t i) {
        if (i % kSamplesPerRetune == 0) {
            const float time = static_cast<float>(i) * kSampleSeconds;
            oscillator.Retune(time);
            filter.Retune(time / tone.seconds);
        }
        return filter.Next(oscillator.Next());
    });
}

void AddPluck(Samples& samples, float at, float hz, float seconds, float brightness) {
    // The wave runs round a delay line and is dulled on each pass by a blend with the sample before. The
    // blend also supplies the fraction of a sample without which high notes would be out of tune.
    const float period = kSampleRate / hz;
    const float fraction = period - std::floor(period);
    Samples string = PluckedShape(static_cast<size_t>(period) - 1, brightness);
    size_t position = 0;
    float before[3] = {};
    AddShaped(samples, at, seconds, 1, {.decay = 0.4f, .release = 0.04f}, [&](size_t) {
        const float value = string[position];
        const float early = (value + 2 * before[0] + before[1]) / 4;
        const float late = (before[0] + 2 * before[1] + before[2]) / 4;
        string[position] = glm::mix(early, late, fraction);
        before[2] = std::exchange(before[1], std::exchange(before[0], value));
        if (++position == string.size()) position = 0;
        return late;
    });
}

void AddBell(Samples& samples, float at, float hz, float seconds, float gain) {
    struct Partial {
        float ratio, gain, life;
    };
    // The second lies just beside the first, and their beating is the shimmer.
    constexpr Partial kPartials[] = {{1, 1, 1}, {1.004f, 0.3f, 1}, {2.76f, 0.3f, 0.45f}, {5.4f, 0.1f, 0.2f}};
    for (const Partial& partial : kPartials) {
        if (hz * partial.ratio > kHighestPartial) continue;
        const float life = seconds * partial.life;
        AddTone(samples, at,
                {.hz = hz * partial.ratio,
                 .seconds = life,
                 .gain = gain * partial.gain,
                 .envelope = {0.002f, life / 4, life / 4}});
    }
}

}  // namespace spud
