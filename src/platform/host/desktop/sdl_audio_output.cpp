#include "platform/host/desktop/sdl_audio_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <span>

namespace spud {
namespace {

constexpr int kChannelCount = 48;
constexpr int kBufferSamples = 1024;                        // 23 ms
constexpr float kRampStep = 1.0f / (0.008f * kSampleRate);  // from full to silent in 8 ms
constexpr float kCeiling = 0.95f;
constexpr float kLimiterAttack = 1.0f / (0.001f * kSampleRate);
constexpr float kLimiterRecovery = 1.0f / (0.15f * kSampleRate);

std::span<float> AsSamples(void* stream, int bytes) {
    return {static_cast<float*>(stream), static_cast<size_t>(bytes) / sizeof(float)};
}

/// A gain that the game sets and the device's thread glides to. The mixer's own fades move once a buffer,
/// and each of those steps is a click.
struct Fader {
    std::atomic<float> target = 1;
    std::atomic<float> level = 1;

    bool IsSilent() const { return target == 0 && level == 0; }

    void Apply(std::span<float> samples) {
        const float goal = target;
        float gain = level;
        for (float& sample : samples) {
            gain += std::clamp(goal - gain, -kRampStep, kRampStep);
            sample *= gain;
        }
        level = gain;
    }
};

/// Turns the mix down while it would clip, and slowly back up.
class Limiter {
public:
    void Apply(std::span<float> samples) {
        float peak = kCeiling;
        for (const float sample : samples) peak = std::max(peak, std::abs(sample));
        // The gain heads for what the buffer's loudest sample allows, so it is mostly there before that one.
        const float goal = kCeiling / peak;
        for (float& sample : samples) {
            gain += (goal - gain) * (goal < gain ? kLimiterAttack : kLimiterRecovery);
            if (std::abs(sample) * gain > kCeiling) gain = kCeiling / std::abs(sample);
            sample *= gain;
        }
    }

private:
    float gain = 1;
};

class SdlAudioOutput final : public AudioOutput {
public:
    SdlAudioOutput() {
        Mix_AllocateChannels(kChannelCount);
        Mix_SetPostMix(FinishMix, this);
    }

    ~SdlAudioOutput() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(VoiceId voice, const AudioClipRef& clip, float volume, bool loop) override {
        const int index = Mix_GroupAvailable(-1);
        if (index < 0) return;  // among so many sounds, one more is not missed
        // Waits for the device's thread to have let go of the channel.
        Mix_HaltChannel(index);
        const Samples& samples = clip->GetSamples();
        Channel& channel = channels[index];
        channel.voice = voice;
        channel.clip = clip;
        // The mixer only reads a chunk, so it can play the clip's own samples.
        channel.chunk = {.abuf = reinterpret_cast<Uint8*>(const_cast<float*>(samples.data())),
                         .alen = static_cast<Uint32>(samples.size() * sizeof(float)),
                         .volume = MIX_MAX_VOLUME};
        channel.fader.target = volume;
        channel.fader.level = loop ? 0 : volume;  // a loop has no silence to start from
        Mix_RegisterEffect(index, FadeChannel, nullptr, &channel.fader);
        Mix_PlayChannel(index, &channel.chunk, loop ? -1 : 0);
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (Channel* channel = Find(voice)) channel->fader.target = volume;
    }

    void Stop(VoiceId voice) override {
        SetVolume(voice, 0);
        if (Channel* channel = Find(voice)) channel->voice = 0;
    }

    void Update(bool paused) override {
        master.target = paused ? 0 : 1;
        if (master.IsSilent() != standing) {
            standing = !standing;
            standing ? Mix_Pause(-1) : Mix_Resume(-1);
        }
        for (int index = 0; index < kChannelCount; ++index) {
            Channel& channel = channels[index];
            if (!channel.clip || channel.voice != 0 || !channel.fader.IsSilent()) continue;
            Mix_HaltChannel(index);
            channel.clip = nullptr;
        }
    }

private:
    struct Channel {
        VoiceId voice = 0;  ///< 0 once it is stopped, though it may still be fading out
        AudioClipRef clip;  ///< keeps the chunk's samples alive
        Mix_Chunk chunk{};
        Fader fader;
    };

    Channel* Find(VoiceId voice) {
        const auto found = std::find_if(channels.begin(), channels.end(),
                                        [voice](const Channel& channel) { return channel.voice == voice; });
        return found == channels.end() ? nullptr : &*found;
    }

    // These two run on the device's thread.

    static void FadeChannel(int /*index*/, void* stream, int bytes, void* fader) {
        static_cast<Fader*>(fader)->Apply(AsSamples(stream, bytes));
    }

    static void FinishMix(void* self, Uint8* stream, int bytes) {
        auto& output = *static_cast<SdlAudioOutput*>(self);
        output.limiter.Apply(AsSamples(stream, bytes));
        output.master.Apply(AsSamples(stream, bytes));
    }

    std::array<Channel, kChannelCount> channels;
    Fader master;
    Limiter limiter;
    bool standing = false;  ///< the channels are paused, which waits until the master has faded out
};

}  // namespace

std::unique_ptr<AudioOutput> OpenSdlAudioOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
    // No change of format is allowed: the mixer then works in the clips' own, and SDL converts the result.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 1, kBufferSamples, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioOutput>();
}

}  // namespace spud
