/*
 * Synthesizes the game's sound effects from a few kinds of layer: noise ticks, sliding sines,
 * sweeping noise, bells and chimes. Each effect adds its layers to one sample buffer at times
 * given in seconds from the start, and MakeClip turns that performance into a clip. A clip is kept
 * in a static local, so the first call does the synthesis and later calls return the same clip.
 * The second value in a clip's braces is its length, and the layers are timed to end within it.
 */
#include "content/art/sounds.h"

#include <fmt/format.h>

#include "platform/audio/mixing.h"
#include "platform/audio/notation.h"
#include "platform/audio/synth.h"
#include "platform/core/random.h"

// Whatever has a clear pitch keeps to C, D, F, G and A, which are at home in the keys of both tunes.

namespace spud {
namespace {

/// A short burst of noise around `hz`: the first instant of any tap, knock or crackle.
void AddTick(Samples& out, float at, float hz, float decay, float gain) {
    // The length follows the decay, so one number sets how dry the tick is: a decay of 0.003 gives
    // 0.018 seconds. The same frequency is given to the tone and to the centre of its band filter.
    AddTone(out, at,
            {.wave = Wave::Noise,
             .hz = hz,
             .seconds = decay * 6,
             .gain = gain,
             .envelope = {0.001f, decay, decay},
             .filter = {Pass::Band, hz, 0, 1.6f}});
}

/// A sine that slides as it dies: upward it is a bubble or a pop, downward a thump.
void AddBlip(Samples& out, float at, float fromHz, float toHz, float decay, float gain) {
    // The slide takes 0.7 of the decay, while the sound is still loud, and the tone lasts five
    // decays. A decay of 0.03 slides for 0.021 seconds and ends after 0.15.
    AddTone(out, at,
            {.hz = fromHz,
             .seconds = decay * 5,
             .gain = gain,
             .envelope = {0.002f, decay, decay},
             .glide = {toHz, decay * 0.7f}});
}

/// Noise that swells and fades while its colour sweeps.
void AddSwish(Samples& out, float at, float seconds, float fromHz, float toHz, float gain) {
    // The rise and the fall are shares of the length and add up to all of it, so there is no
    // steady part between them.
    AddTone(out, at,
            {.wave = Wave::Noise,
             .hz = fromHz,
             .seconds = seconds,
             .gain = gain,
             .envelope = {seconds * 0.3f, 0, seconds * 0.7f},
             .filter = {Pass::Band, fromHz, toHz, 2}});
}

// The tick at the front is the clink of metal, and it scales with the gain so that quiet coins
// keep the same character.
void AddCoin(Samples& out, float at, std::string_view note, float seconds, float gain) {
    AddBell(out, at, NoteHz(note), seconds, gain);
    AddTick(out, at, 6000, 0.003f, gain * 0.4f);
}

/// A bright, round note for fanfares.
void AddChime(Samples& out, float at, std::string_view note, float seconds, float gain) {
    // The modulator runs at twice the note, a whole multiple, which keeps the overtones in tune.
    AddTone(out, at,
            {.hz = NoteHz(note),
             .seconds = seconds,
             .gain = gain,
             .envelope = {0.004f, seconds / 3, seconds / 3},
             .modulator = {2, 1.3f, 0.12f}});
}

void PerformReceipt(Samples& out) {
    // Eight lines: the pins of the head rattle across each, then the paper is fed on.
    constexpr float kLineSeconds = 0.225f;
    for (int line = 0; line < 8; ++line) {
        const float at = static_cast<float>(line) * kLineSeconds;
        // Alternating between two neighbouring notes lets the lines be heard one by one.
        const float hz = NoteHz(line % 2 == 0 ? "G3" : "A3");
        AddTone(out, at,
                {.wave = Wave::Saw,
                 .hz = hz,
                 .seconds = 0.16f,
                 .gain = 0.7f,
                 .envelope = {0.008f},
                 .vibrato = {38, 0.03f},
                 .filter = {Pass::Band, 1100, 1600, 1.8f}});
        // The last of the nine ticks starts at 0.136 seconds and is over by 0.154, which leaves
        // room for the paper feed at 0.175 before the next line at 0.225.
        for (int pin = 0; pin < 9; ++pin) {
            AddTick(out, at + static_cast<float>(pin) * 0.017f, 2800 + static_cast<float>(pin * 7 + line),
                    0.003f, 0.8f);
        }
        AddBlip(out, at + 0.175f, 520, 300, 0.01f, 0.35f);
    }
    // Starts at 1.8 seconds, when the eighth line is over, and ends at 1.96, just inside the 2
    // seconds of the clip. More lines or slower ones need a longer clip.
    AddSwish(out, 8 * kLineSeconds, 0.16f, 1800, 5000, 0.8f);  // torn off
}

void PerformFrying(Samples& out) {
    AddTone(out, 0,
            {.wave = Wave::Noise,
             .seconds = 0.8f,
             .gain = 0.55f,
             .envelope = {0.03f, 0.6f, 0.4f},
             .filter = {Pass::Band, 3800, 5600, 1.3f}});
    // Both loops draw from this one generator, so another draw in the first loop also changes the
    // bubbles of the second.
    Random random(7);
    // Crackles come about 0.0145 seconds apart on average, which makes nearly fifty. The factor 1
    // - at thins them along with the hiss, down to 0.3 at the end.
    for (float at = 0.01f; at < 0.7f; at += random.Float(0.004f, 0.025f)) {
        AddTick(out, at, random.Float(1800, 6000), 0.002f, random.Float(0.2f, 1.2f) * (1 - at));
    }
    for (float at = 0; at < 0.6f; at += random.Float(0.04f, 0.11f)) {
        const float hz = random.Float(280, 620);
        // Rises to 1.8 times its start, as from 300 to 540 Hz, which makes it a bubble in the oil.
        AddBlip(out, at, hz, hz * 1.8f, 0.016f, 0.2f * (1 - at));
    }
}

void PerformCashRegister(Samples& out) {
    // The key and the latch, the bell, and the drawer rolling out.
    AddTick(out, 0, 1500, 0.012f, 2);
    AddBlip(out, 0, 320, 170, 0.02f, 0.7f);
    AddTick(out, 0.06f, 2600, 0.01f, 1.8f);
    AddCoin(out, 0.12f, "C7", 0.95f, 0.7f);
    // Sounds with the coin's C7, a fourth below it, so that the two ring as one fuller bell.
    AddBell(out, 0.12f, NoteHz("G6"), 0.8f, 0.45f);
    AddSwish(out, 0.15f, 0.2f, 700, 1300, 0.7f);
    // The thump lands just before the drawer's swish ends at 0.35, as the stop that it runs into.
    AddBlip(out, 0.33f, 240, 130, 0.03f, 0.45f);
    AddCoin(out, 0.34f, "G7", 0.15f, 0.12f);
}

void PerformRockFootstep(Samples& out, float pitch) {
    // Pitch scales the frequencies here and shortens the gap before the toe: 0.032 seconds at 0.88
    // but 0.025 at 1.14, so a higher step is also a quicker one.
    AddBlip(out, 0, 260 * pitch, 140 * pitch, 0.014f, 0.7f);
    AddTick(out, 0, 1300 * pitch, 0.009f, 1.5f);
    AddTick(out, 0.028f / pitch, 2100 * pitch, 0.008f, 0.5f);  // the toe follows the heel
}

void PerformWaterFootstep(Samples& out, float pitch) {
    AddSwish(out, 0, 0.17f, 900 * pitch, 3200 * pitch, 1.3f);
    AddBlip(out, 0.005f, 240 * pitch, 560 * pitch, 0.022f, 0.6f);
    AddBlip(out, 0.07f * pitch, 700 * pitch, 1300 * pitch, 0.013f, 0.3f);
    // This bubble goes against the pitch: at 1.14 it starts near 877 Hz, at 0.88 near 1136. Its
    // delay also shrinks as that of the bubble before grows, so the rhythm differs between steps
    // and not just the height.
    AddBlip(out, 0.13f / pitch, 1000 / pitch, 1800 / pitch, 0.01f, 0.18f);
}

/// The same step at four pitches, so that walking does not tick like a clock.
std::vector<AudioClipRef> MakeFootsteps(const SoundEffect& step, void (*perform)(Samples&, float pitch)) {
    std::vector<AudioClipRef> clips;
    for (const float pitch : {0.88f, 0.96f, 1.05f, 1.14f}) {
        SoundEffect variant = step;
        // The size is read before the clip is added, so the names end in _1 to _4.
        variant.name = fmt::format("{}_{}", step.name, clips.size() + 1);
        clips.push_back(MakeClip(variant, [perform, pitch](Samples& out) { perform(out, pitch); }));
    }
    return clips;
}

}  // namespace

AudioClipRef StackPopSound() {
    static const AudioClipRef clip = MakeClip({"stack_pop", 0.18f, 0.55f}, [](Samples& out) {
        AddBlip(out, 0, 300, NoteHz("G5"), 0.03f, 1);
        // The same slide an octave higher and much quieter, which brightens the pop without being
        // heard as a second note.
        AddBlip(out, 0, 600, NoteHz("G6"), 0.02f, 0.18f);
        AddTick(out, 0, 1800, 0.003f, 0.5f);
    });
    return clip;
}

AudioClipRef ReceiptSound() {
    static const AudioClipRef clip = MakeClip({"receipt", 2, 0.58f}, PerformReceipt);
    return clip;
}

AudioClipRef MoneySound() {
    static const AudioClipRef clip = MakeClip({"money", 0.5f, 0.45f, 0.15f}, [](Samples& out) {
        AddCoin(out, 0, "G6", 0.2f, 0.8f);
        AddCoin(out, 0.04f, "D6", 0.2f, 0.6f);
        // Starts last and rings longest, ending at 0.49 of the clip's 0.5 seconds.
        AddCoin(out, 0.09f, "C7", 0.4f, 0.8f);
    });
    return clip;
}

AudioClipRef FryingSound() {
    static const AudioClipRef clip = MakeClip({"frying", 0.8f, 0.5f}, PerformFrying);
    return clip;
}

AudioClipRef CashRegisterSound() {
    static const AudioClipRef clip = MakeClip({"cash_register", 1.1f, 0.65f, 0.2f}, PerformCashRegister);
    return clip;
}

AudioClipRef ObstacleHitSound() {
    static const AudioClipRef clip = MakeClip({"obstacle_hit", 0.35f, 0.7f}, [](Samples& out) {
        AddBlip(out, 0, 210, 65, 0.06f, 0.9f);
        // A phone's speaker plays nothing of the thump, so a hollow knock and a splat carry the hit.
        AddTone(out, 0,
                {.hz = 440,
                 .seconds = 0.28f,
                 .gain = 0.8f,
                 .envelope = {0.002f, 0.07f, 0.05f},
                 .glide = {190, 0.09f},
                 .modulator = {1.47f, 2.2f, 0.06f}});
        AddTick(out, 0, 1100, 0.025f, 2);
    });
    return clip;
}

AudioClipRef CuttingSound() {
    static const AudioClipRef clip = MakeClip({"cutting", 0.26f, 0.68f}, [](Samples& out) {
        // Twice the blade goes through and meets the board.
        for (const float at : {0.0f, 0.1f}) {
            // The blade's swish lasts 0.04 seconds and the board is hit 0.025 into it. The start
            // time also raises the pitch: the second cut knocks from 700 to 380 Hz instead of 620
            // to 330.
            AddSwish(out, at, 0.04f, 6000, 2600, 0.9f);
            AddTick(out, at + 0.025f, 2000 + at * 3000, 0.008f, 1.6f);
            AddBlip(out, at + 0.025f, 620 + at * 800, 330 + at * 500, 0.016f, 0.8f);
        }
    });
    return clip;
}

AudioClipRef PeelingSound() {
    static const AudioClipRef clip = MakeClip({"peeling", 0.3f, 0.55f}, [](Samples& out) {
        AddSwish(out, 0, 0.2f, 1300, 4600, 1.3f);
        // The rasp of the blade, quickening until the peel flicks off.
        AddTone(out, 0,
                {.wave = Wave::Saw,
                 .hz = 55,
                 .seconds = 0.18f,
                 .gain = 0.9f,
                 .envelope = {0.03f, 0, 0.08f},
                 .glide = {170, 0.15f},
                 .filter = {Pass::Band, 1200, 3400, 3}});
        // The flick comes at 0.16 seconds, while the rasp is dying away.
        AddBlip(out, 0.16f, 700, NoteHz("G6"), 0.018f, 0.3f);
    });
    return clip;
}

AudioClipRef JumpSound() {
    static const AudioClipRef clip = MakeClip({"jump", 0.45f, 0.36f}, [](Samples& out) {
        // The glide reaches G5 at 0.2 seconds, about halfway, and the rest wobbles on that note
        // like a spring.
        AddTone(out, 0,
                {.hz = 170,
                 .seconds = 0.42f,
                 .envelope = {0.006f, 0.2f, 0.15f},
                 .glide = {NoteHz("G5"), 0.2f},
                 .vibrato = {21, 0.09f},
                 .modulator = {2, 1.2f, 0.15f}});
        AddSwish(out, 0.02f, 0.3f, 800, 2600, 0.35f);
    });
    return clip;
}

AudioClipRef StackSound() {
    static const AudioClipRef clip = MakeClip({"stack", 0.13f, 0.4f}, [](Samples& out) {
        // Lower, shorter and duller than the pop of StackPopSound, so putting down and taking away
        // can be told apart.
        AddBlip(out, 0, 380, NoteHz("D5"), 0.022f, 1);
        AddTick(out, 0, 1400, 0.005f, 0.9f);
    });
    return clip;
}

AudioClipRef BuyingSound() {
    static const AudioClipRef clip = MakeClip({"buying", 0.95f, 0.58f, 0.25f}, [](Samples& out) {
        AddBlip(out, 0, 180, 520, 0.04f, 1);
        AddChime(out, 0.03f, "C5", 0.2f, 0.6f);
        AddChime(out, 0.03f, "G5", 0.2f, 0.5f);
        // The open fifth of C and G before this resolves into a full F major chord, and the two
        // bells then add its F and C higher up.
        for (const char* note : {"F5", "A5", "C6"}) AddChime(out, 0.17f, note, 0.7f, 0.5f);
        AddBell(out, 0.25f, NoteHz("F6"), 0.6f, 0.25f);
        AddBell(out, 0.33f, NoteHz("C7"), 0.55f, 0.15f);
    });
    return clip;
}

AudioClipRef SpendingSound() {
    static const AudioClipRef clip = MakeClip({"spending", 0.16f, 0.28f}, [](Samples& out) {
        AddSwish(out, 0, 0.05f, 3400, 2000, 0.8f);
        // Two falling notes for money going out; GetMoneySound climbs through C, F and A instead.
        AddCoin(out, 0.005f, "F6", 0.1f, 0.6f);
        AddCoin(out, 0.06f, "C6", 0.1f, 0.6f);
    });
    return clip;
}

AudioClipRef GetMoneySound() {
    static const AudioClipRef clip = MakeClip({"get_money", 0.4f, 0.4f, 0.15f}, [](Samples& out) {
        AddSwish(out, 0, 0.06f, 2000, 4200, 0.7f);
        AddCoin(out, 0.005f, "C6", 0.15f, 0.7f);
        AddCoin(out, 0.05f, "F6", 0.18f, 0.7f);
        AddCoin(out, 0.095f, "A6", 0.3f, 0.7f);
    });
    return clip;
}

AudioClipRef UpgradeSound() {
    static const AudioClipRef clip = MakeClip({"upgrade", 0.95f, 0.55f, 0.25f}, [](Samples& out) {
        float at = 0;
        for (const char* note : {"F4", "C5", "F5", "G5", "A5", "C6"}) {
            AddChime(out, at, note, 0.24f, 0.6f);
            // After the six notes this stands at 0.33 seconds, where the long top note enters.
            // Adding a note moves the ending later, and the bell now stops at 0.91 of the clip's
            // 0.95 seconds.
            at += 0.055f;
        }
        AddSwish(out, 0, 0.45f, 900, 6000, 0.35f);
        AddChime(out, at, "F6", 0.55f, 0.55f);
        AddBell(out, at + 0.03f, NoteHz("C7"), 0.55f, 0.2f);
    });
    return clip;
}

const std::vector<AudioClipRef>& RockFootstepSounds() {
    // The vector lives until the program ends, so callers may keep the reference.
    static const auto clips = MakeFootsteps({"step_rock", 0.11f, 0.22f}, PerformRockFootstep);
    return clips;
}

const std::vector<AudioClipRef>& WaterFootstepSounds() {
    static const auto clips = MakeFootsteps({"step_water", 0.24f, 0.24f}, PerformWaterFootstep);
    return clips;
}

}  // namespace spud
