/*
 * Synthesizes the game's two tunes from notes written as text. Each instrument is a function that
 * adds one note of a given pitch and length to the samples; a song pairs instruments with loudness
 * and notes, and MakeClip turns it into a clip. In the strings, bars are parted by | and both
 * songs share the same plan of 24 bars. Each tune is made at the first request and kept from then
 * on.
 */
#include "content/art/music.h"

#include "platform/audio/notation.h"
#include "platform/audio/song.h"
#include "platform/audio/synth.h"

namespace spud {
namespace {

// Both tunes have a verse of eight bars, the verse again with another ending, and a bridge that leads back.
constexpr int kSecondVerse = 8;
// Tracks of the verse end at this bar and those of the bridge start at it, so the lead passes from
// one instrument to the next without overlap.
constexpr int kBridge = 16;
constexpr int kBars = 24;

// The basses are rich in overtones because those are all that a phone's speaker plays of them.

void RubberBass(Samples& out, float hz, float seconds) {
    // Sounding for only 0.9 of the note leaves a short gap that keeps repeated notes apart. The
    // plucked instruments do the same with their own fractions.
    AddTone(out, 0,
            {.wave = Wave::Saw,
             .hz = hz,
             .seconds = seconds * 0.9f,
             .envelope = {0.005f, 0.3f, 0.04f},
             .filter = {Pass::Low, 1500, 300, 1.3f}});
}

void UprightBass(Samples& out, float hz, float seconds) { AddPluck(out, 0, hz, seconds * 0.95f, 0.5f); }

void Ukulele(Samples& out, float hz, float seconds) { AddPluck(out, 0, hz, seconds * 0.85f, 0.8f); }

void ElectricPiano(Samples& out, float hz, float seconds) {
    // No wave is named, so the default one is used. The extra 0.06 seconds lets a note ring a
    // little into the next.
    AddTone(out, 0,
            {.hz = hz,
             .seconds = seconds + 0.06f,
             .envelope = {0.005f, 0.7f, 0.09f},
             .modulator = {1, 1.6f, 0.35f}});
}

void Marimba(Samples& out, float hz, float seconds) {
    AddTone(out, 0,
            {.hz = hz,
             .seconds = seconds + 0.15f,
             .envelope = {0.002f, 0.17f, 0.1f},
             .modulator = {3, 1.4f, 0.03f}});
    // A quiet second layer on the same pitch. The low-pass filter takes the edge off the square
    // wave, so it adds body without covering the first tone.
    AddTone(out, 0,
            {.wave = Wave::Square,
             .hz = hz,
             .seconds = seconds * 0.85f,
             .gain = 0.22f,
             .envelope = {0.006f, 0.4f, 0.05f},
             .filter = {Pass::Low, 2600}});
}

void Vibraphone(Samples& out, float hz, float seconds) {
    AddTone(out, 0,
            {.hz = hz,
             .seconds = seconds + 0.15f,
             .envelope = {0.003f, 0.55f, 0.18f},
             .vibrato = {5, 0.002f},
             .modulator = {3, 0.8f, 0.1f}});
}

// The written length is ignored: a struck bell rings for the same 0.6 seconds whether a note is
// short or long.
void Glockenspiel(Samples& out, float hz, float /*seconds*/) { AddBell(out, 0, hz, 0.6f); }

void Whistle(Samples& out, float hz, float seconds) {
    // Each note starts 4 % flat and slides up to its pitch: an A of 440 Hz begins at 422.4. The
    // clarinet does it from 2 % below.
    AddTone(out, 0,
            {.wave = Wave::Triangle,
             .hz = hz * 0.96f,
             .seconds = seconds,
             .envelope = {0.02f, 1.2f, 0.07f},
             .glide = {hz, 0.02f},
             .vibrato = {5.5f, 0.006f}});
}

void Clarinet(Samples& out, float hz, float seconds) {
    AddTone(out, 0,
            {.wave = Wave::Square,
             .hz = hz * 0.98f,
             .seconds = seconds + 0.02f,
             .envelope = {0.035f, 1.8f, 0.08f},
             .glide = {hz, 0.03f},
             .vibrato = {4.8f, 0.004f},
             .filter = {Pass::Low, 1700}});
}

// Drum tracks are written as hits without a pitch, so drums ignore both values and use fixed ones.
// Here a fast fall from 190 to 55 Hz gives the thump.
void Kick(Samples& out, float /*hz*/, float /*seconds*/) {
    AddTone(out, 0, {.hz = 190, .seconds = 0.18f, .envelope = {0.002f, 0.055f, 0.05f}, .glide = {55, 0.022f}});
}

void Snare(Samples& out, float /*hz*/, float /*seconds*/) {
    AddTone(out, 0,
            {.wave = Wave::Noise,
             .seconds = 0.16f,
             .envelope = {0.002f, 0.04f, 0.04f},
             .filter = {Pass::Band, 2400}});
    // A short falling tone under the noise gives the drum its skin; noise alone would sound like a
    // shaker.
    AddTone(out, 0,
            {.hz = 260, .seconds = 0.1f, .gain = 0.4f, .envelope = {0.002f, 0.025f}, .glide = {190, 0.02f}});
}

void Shaker(Samples& out, float /*hz*/, float /*seconds*/) {
    AddTone(out, 0,
            {.wave = Wave::Noise,
             .seconds = 0.07f,
             .envelope = {0.005f, 0.018f},
             .filter = {Pass::Band, 7500, 0, 1.5f}});
}

void Brush(Samples& out, float /*hz*/, float /*seconds*/) {
    AddTone(out, 0,
            {.wave = Wave::Noise,
             .seconds = 0.25f,
             .envelope = {0.01f, 0.07f, 0.08f},
             .filter = {Pass::Band, 3200, 2000}});
}

void Ride(Samples& out, float /*hz*/, float /*seconds*/) {
    AddTone(out, 0,
            {.wave = Wave::Noise,
             .seconds = 0.4f,
             .envelope = {0.002f, 0.11f, 0.15f},
             .filter = {Pass::Band, 7800, 0, 2.5f}});
    // A faint tone over the noise. Its modulator's ratio of 0.73 is no whole number, so the
    // overtones are out of tune with each other and sound metallic.
    AddTone(out, 0,
            {.hz = 3150,
             .seconds = 0.3f,
             .gain = 0.07f,
             .envelope = {0.002f, 0.08f, 0.1f},
             .modulator = {0.73f, 1.8f}});
}

Song RunnerSong() {
    // C Am F G  C Em Dm G | C Am F G  Em Am G7 C | F G Em Am  F D7 G G7
    const char* roots = "C A F G  C E D G  C A F G  E A G C  F G E A  F D G G";
    // The chords are inverted so that all their notes stay between B3 and A4. The hand hardly
    // moves from one to the next, and the tune above keeps its room.
    const char* chords =
        "C4+E4+G4 C4+E4+A4 C4+F4+A4 B3+D4+G4  C4+E4+G4 B3+E4+G4 D4+F4+A4 B3+D4+G4 "
        "C4+E4+G4 C4+E4+A4 C4+F4+A4 B3+D4+G4  B3+E4+G4 C4+E4+A4 B3+F4+G4 C4+E4+G4 "
        "C4+F4+A4 B3+D4+G4 B3+E4+G4 C4+E4+A4  C4+F4+A4 C4+F#4+A4 B3+D4+G4 B3+F4+G4";
    // Four bars that open both verses. The closing | is needed because more bars are appended.
    const std::string hook =
        "E5 . G5 E5 . C5 D5 E5 | A5 - . E5 . C5 E5 . | F5 . A5 F5 . C5 F5 A5 | G5 - . D5 . B4 D5 . |";
    // Hook and ending make eight bars, twice, which fills the 16 bars before kBridge. Only the
    // second ending comes to rest on C.
    const std::string verses =
        hook + "E5 . G5 E5 . G5 A5 C6 | B5 - G5 . E5 - G5 . | A5 . F5 D5 . F5 E5 D5 | D5 - - . G4 A4 B4 D5 |" +
        hook + "G5 . B5 G5 . E5 G5 B5 | C6 - A5 . E5 - A5 . | F5 A5 . F5 D5 . B4 D5 | C5 - - . . C5 E5 G5";
    // Eight bars for the second verse alone, with notes mostly where the melody pauses or has
    // ended its phrase.
    const char* answers =
        "G6 . . . . . . . | . . C6 . E6 . . A6 | A6 . . . . . . . | . . B5 . D6 . . G6 |"
        "E6 . . . . . . . | E6 . . . C6 . . . | D6 . . . G6 . . . | . . E6 G6 C7 . . .";
    const char* bridge =
        "A5 - - C6 - - A5 - | B5 - - G5 - - D5 - | G5 - - B5 - - G5 - | A5 - - E5 - - C5 - |"
        "F5 - - A5 - - C6 - | D6 - - C6 - - A5 F#5 | G5 - - - B5 - D6 - | B5 . G5 . F5 . D5 .";
    // Two bars of sixteen steps. Three of these and the fill make the snare's pattern eight bars
    // long, so a fill closes each part of the song.
    const std::string backbeat = ". . . . x . . . . . . . x . . . | . . . . x . . . . . . . x . . o |";
    const std::string fill = ". . . . x . . . . . . . x . . . | . . . . x . . o . o x . x o x x";
    // At 136 beats a minute a bar of four beats takes about 1.76 seconds, and the whole tune about
    // 42. The number after some patterns counts steps to a beat: 1 for the kick's four steps in a
    // bar, 4 for the snare's sixteen. Tracks without it are written in eighths.
    return {.name = "runner_music",
            .beatsPerMinute = 136,
            .bars = kBars,
            .peak = 0.28f,
            .room = 0.2f,
            .tracks = {
                {RubberBass, 0.46f, FigureOver("*2 . *3 *2 . *2 *3 *2", roots)},
                {Ukulele, 0.24f, FigureOver(". * . * . * . *", chords)},
                {.instrument = Marimba, .gain = 0.5f, .notes = verses, .endBar = kBridge},
                {.instrument = Glockenspiel,
                 .gain = 0.13f,
                 .notes = answers,
                 .firstBar = kSecondVerse,
                 .endBar = kBridge},
                {.instrument = Whistle, .gain = 0.42f, .notes = bridge, .firstBar = kBridge},
                {Kick, 0.5f, "x x x x", 1},
                {Snare, 0.6f, backbeat + backbeat + backbeat + fill, 4},
                {Shaker, 0.42f, "o . x o o . x . o . x o o . x o", 4},
            }};
}

Song RestaurantSong() {
    // F6 D7 Gm7 C7  Am7 D7 Gm7 C7 | F6 F7 Bb6 Bbm6  Am7 Gm7 C7 F6 | Bb6 Bdim F6 D7  G7 G7 Gm7 C7
    const char* chords =
        "A3+D4+F4 A3+C4+F#4 Bb3+D4+F4 G3+Bb3+E4  G3+C4+E4 A3+C4+F#4 Bb3+D4+F4 G3+Bb3+E4 "
        "A3+D4+F4 A3+Eb4+G4 G3+D4+F4 G3+Db4+F4  G3+C4+E4 Bb3+D4+F4 G3+Bb3+E4 A3+D4+F4 "
        "G3+D4+F4 Ab3+D4+F4 A3+C4+F4 A3+C4+F#4  B3+D4+F4 B3+F4+A4 Bb3+D4+F4 G3+Bb3+E4";
    // Four notes to a bar, one on each beat, for all 24 bars. The last note often lies next to the
    // first of the following bar, and the final E2 leads back to the F2 of the beginning.
    const char* walk =
        "F2 A2 C3 Eb3 | D3 A2 F#2 A2 | G2 Bb2 D3 Db3 | C3 G2 E2 G2 |"
        "A2 C3 E3 Eb3 | D3 C3 A2 F#2 | G2 A2 Bb2 B2 | C3 Bb2 G2 E2 |"
        "F2 A2 C3 D3 | F3 Eb3 C3 A2 | Bb2 D3 F3 D3 | Db3 Bb2 F2 G2 |"
        "A2 E2 A2 Ab2 | G2 Bb2 D3 B2 | C3 Bb2 G2 E2 | F2 C3 F2 A2 |"
        "Bb2 F2 G2 Bb2 | B2 D3 F3 B2 | C3 A2 F2 C3 | D3 A2 D2 F#2 |"
        "G2 B2 D3 E3 | F3 D3 B2 A2 | G2 Bb2 D3 Db3 | C3 C2 D2 E2";
    // Sixteen bars, to end at kBridge where the clarinet's eight take over.
    const char* verses =
        ". C5 D5 F5 A5 - . F5 | F#5 - A5 D5 - - . . | . Bb4 D5 F5 A5 - G5 F5 | E5 - G5 C5 - - . . |"
        ". C5 E5 G5 C6 - A5 G5 | F#5 - D5 A5 - - . F#5 | G5 - F5 D5 Bb4 - D5 F5 | E5 - - - . . . . |"
        ". C5 D5 F5 A5 - . F5 | Eb5 - G5 C5 - - . . | . Bb4 D5 F5 G5 - Bb5 G5 | F5 - G5 Db5 - - . . |"
        ". C5 E5 G5 A5 - G5 E5 | F5 - D5 Bb5 - - A5 G5 | E5 - G5 E5 D5 - C5 E5 | F5 - - - . . . .";
    const char* bridge =
        "D5 - - F5 G5 - F5 - | Ab5 - - F5 D5 - F5 - | A5 - - - . F5 D5 C5 | D5 - - - . . . . |"
        "B4 - - D5 E5 - D5 - | F5 - E5 D5 - - B4 - | Bb4 - D5 F5 - - A5 - | G5 - - - E5 - . .";
    return {.name = "restaurant_music",
            .beatsPerMinute = 112,
            .bars = kBars,
            .swing = 0.65f,
            .peak = 0.25f,
            .room = 0.25f,
            .tracks = {
                {UprightBass, 0.5f, walk, 1},
                {ElectricPiano, 0.17f, FigureOver("* - . * . . . .", chords)},
                {.instrument = Ukulele, .gain = 0.12f, .notes = FigureOver(". . * . . . * .", chords)},
                {.instrument = Vibraphone, .gain = 0.4f, .notes = verses, .endBar = kBridge},
                {.instrument = Clarinet, .gain = 0.25f, .notes = bridge, .firstBar = kBridge},
                {Kick, 0.25f, "x . o .", 1},
                {Brush, 0.4f, ". . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . o x o"},
                {Ride, 0.26f, "x . x o x . x o"},
            }};
}

}  // namespace

AudioClipRef RunnerMusic() {
    // The static makes the first call do the work of MakeClip; later calls return the same clip.
    // Calling early avoids that delay in the middle of play.
    static const AudioClipRef clip = MakeClip(RunnerSong());
    return clip;
}

AudioClipRef RestaurantMusic() {
    static const AudioClipRef clip = MakeClip(RestaurantSong());
    return clip;
}

}  // namespace spud
