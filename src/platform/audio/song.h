#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace spud {

/// Adds one note to empty samples. It is held for `seconds`, and may ring on for longer.
using Instrument = void (*)(Samples& samples, float hz, float seconds);

/// What one instrument plays.
struct SongTrack {
    Instrument instrument = nullptr;
    float gain = 1;
    std::string notes;  ///< as ReadPhrase reads them; repeated until `endBar`
    int stepsPerBeat = 2;
    int firstBar = 0;
    int endBar = 0;  ///< the first bar not played; 0 for the end of the song
};

/// A loop in four-four time.
struct Song {
    std::string name;
    float beatsPerMinute = 120;
    int bars = 16;
    float swing = 0.5f;  ///< where in the beat its second half starts: 0.5 is straight, 0.67 is triplets
    float peak = 0.5f;   ///< 0..1
    float room = 0.2f;   ///< 0..1
    std::vector<SongTrack> tracks;
};

/// A clip that loops without a seam: whatever rings past its end is heard at its start.
AudioClipRef MakeClip(const Song& song);

}  // namespace spud
