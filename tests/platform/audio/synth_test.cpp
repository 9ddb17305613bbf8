/*
 * Checks generated sound by measuring how strongly single frequencies are present in it, along
 * with the text notation that feeds the songs. LevelAt is the measure for both the synth and the
 * song tests. The notation test compares the notes read from a phrase directly.
 */
#include "platform/audio/synth.h"

#include <gmock/gmock.h>

#include <complex>

#include "platform/audio/notation.h"
#include "platform/audio/song.h"
#include "platform/core/math.h"

namespace spud {
namespace {

// Correlates the samples with one frequency, scaled so that a steady sine of amplitude 0.5 reads
// about 0.5. Needs at least one sample, since it divides by their number.
double LevelAt(const Samples& samples, double hz) {
    std::complex<double> sum;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += std::polar(1.0, 2.0 * kPi * hz * static_cast<double>(i) / kSampleRate) * double{samples[i]};
    }
    return 2 * std::abs(sum) / static_cast<double>(samples.size());
}

TEST(Synth, APluckIsInTune) {
    for (const float hz : {110.0f, 440.0f, 987.77f}) {
        Samples samples;
        AddPluck(samples, 0, hz, 0.8f, 0.8f);
        const double level = LevelAt(samples, hz);
        // A factor of 1.003 is about five cents, so the pluck's peak has to lie closer to the note
        // than that on both sides.
        EXPECT_GT(level, LevelAt(samples, hz * 1.003)) << hz;
        EXPECT_GT(level, LevelAt(samples, hz / 1.003)) << hz;
    }
}

TEST(Synth, ASawDoesNotFoldItsOvertonesBackDown) {
    Samples samples;
    AddTone(samples, 0, {.wave = Wave::Saw, .hz = 2050, .seconds = 0.5f});
    // The 21st overtone would land here, at a 21st of the first's level.
    EXPECT_LT(LevelAt(samples, kSampleRate - 21 * 2050), LevelAt(samples, 2050) / 1000);
}

TEST(Notation, ReadsChordsHoldsAndRestsAndRefusesSlips) {
    const Phrase phrase = ReadPhrase("A4+Bb3 - . - | o F#5 - -", 4);
    const auto note = [](float hz, int step, int steps, float strength) {
        return testing::FieldsAre(testing::FloatNear(hz, 0.01f), step, steps, strength);
    };
    EXPECT_EQ(phrase.steps, 8);
    // A hold lengthens the notes before it: the chord lasts two steps and F#5, begun at step 5,
    // lasts three. The "o" reads as a note of 0 Hz at half strength.
    EXPECT_THAT(phrase.notes, testing::ElementsAre(note(440, 0, 2, 1), note(233.08f, 0, 2, 1),
                                                   note(0, 4, 1, 0.5f), note(739.99f, 5, 3, 1)));
    // In turn: a bar one step short, a second bar one step long, an unknown letter, a missing
    // octave and a stray character after the letter.
    for (const char* bad : {"C4 . .", "C4 . . . | . . . . .", "H4 . . .", "C . . .", "Cx4 . . ."}) {
        EXPECT_THROW(ReadPhrase(bad, 4), std::invalid_argument) << bad;
    }
}

TEST(Song, SwingsAndWrapsItsTailRound) {
    const Instrument ring = [](Samples& out, float hz, float) { AddTone(out, 0, {.hz = hz, .seconds = 0.5f}); };
    const AudioClipRef clip = MakeClip(Song{
        .beatsPerMinute = 60, .bars = 1, .swing = 0.75f, .room = 0, .tracks = {{ring, 1, ". . . . . . . A4"}}});
    const auto levelFrom = [&](double seconds) {
        const float* first = &clip->GetSamples()[SampleCount(seconds)];
        return LevelAt(Samples(first, first + SampleCount(0.1)), 440);
    };
    // The bar lasts four seconds, and its eighth step would start at 3.5. Swing moves it to 3.75,
    // so 3.6 is still silent. The half-second note ends at 4.25, which wraps round to the first
    // 0.25 seconds.
    EXPECT_LT(levelFrom(3.6), 0.01);
    EXPECT_GT(levelFrom(3.8), 0.4);
    EXPECT_GT(levelFrom(0.1), 0.4);
    EXPECT_LT(levelFrom(0.3), 0.01);
}

}  // namespace
}  // namespace spud
