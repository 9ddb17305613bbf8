#pragma once

#include "platform/audio/audio_clip.h"

namespace spud {

enum class Wave { Sine, Triangle, Square, Saw, Noise };

/// Rises from silence, dies away, and is brought back to silence as the tone ends. All in seconds.
struct Envelope {
    float attack = 0.003f;  ///< under 0.001 it is heard as a click
    float decay = 0;        ///< in which it falls to about a third; 0 holds the level
    float release = 0.015f;
};

/// A slide of the pitch that slows as it arrives.
struct Glide {
    float toHz = 0;
    float seconds = 0;  ///< in which about two thirds of the way are covered; 0 for no slide
};

struct Vibrato {
    float hz = 0;
    float depth = 0;  ///< as a share of the pitch; 0.06 is a semitone
};

/// Frequency modulation of a sine. Whole ratios sound like keys and reeds, others like wood and metal.
struct Modulator {
    float ratio = 1;  ///< to the tone's pitch
    float index = 0;  ///< radians, 0..4: how bright
    float decay = 0;  ///< seconds, as in Envelope
};

enum class Pass { All, Low, Band, High };

struct Filter {
    Pass pass = Pass::All;
    float hz = 1000;         ///< 20..16000
    float toHz = 0;          ///< where it has swept to when the tone ends; 0 stays put
    float resonance = 0.7f;  ///< 0.5..10
};

/// One oscillator, through a filter, under an envelope.
struct Tone {
    Wave wave = Wave::Sine;
    float hz = 440;        ///< noise has no pitch, and takes this as its seed
    float seconds = 0.1f;  ///< the release included
    float gain = 1;
    Envelope envelope;
    Glide glide;
    Vibrato vibrato;
    Modulator modulator;
    Filter filter;
};

// Each of these adds a sound that starts `at` seconds, and lengthens `samples` if it has to.

void AddTone(Samples& samples, float at, const Tone& tone);
/// A plucked string that is damped after `seconds`. `brightness` runs from a thumb (0.05) to a pick (1).
void AddPluck(Samples& samples, float at, float hz, float seconds, float brightness);
/// A small struck bell that has rung out after `seconds`.
void AddBell(Samples& samples, float at, float hz, float seconds, float gain = 1);

}  // namespace spud
