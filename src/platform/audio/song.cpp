/*
 * Builds a looping clip from a job that the clip calls again and again until it returns true. Each
 * track is laid out as timed notes, which are synthesised and mixed into the loop; the job keeps
 * its place between calls. Room and level come last, since both need the whole mix.
 */
#include "platform/audio/song.h"

#include <cmath>
#include <map>
#include <utility>

#include "platform/audio/mixing.h"
#include "platform/audio/notation.h"
#include "platform/core/random.h"

namespace spud {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr size_t kSamplesPerSlice = 3 * kSampleRate;  // about 4 ms of work
constexpr float kWeakestTouch = 0.85f;                // notes of exactly equal strength sound like a machine

// Stretches the first half of each beat to `swing` and squeezes the second into the rest. At 120
// beats a minute, 2 steps a beat and a swing of 0.67, step 1 falls at 0.335 s instead of 0.25 s.
double SecondsAt(const Song& song, const SongTrack& track, int step) {
    const double part = static_cast<double>(step % track.stepsPerBeat) / track.stepsPerBeat;
    const double swung = part < 0.5 ? 2 * part * song.swing : 1 - 2 * (1 - part) * (1 - song.swing);
    const int beat = step / track.stepsPerBeat;
    return (beat + swung) * 60 / song.beatsPerMinute;
}

struct TimedNote {
    float hz;
    double start;  ///< seconds
    double seconds;
    float gain;
};

std::vector<TimedNote> Schedule(const Song& song, const SongTrack& track) {
    const int stepsPerBar = track.stepsPerBeat * kBeatsPerBar;
    const int endStep = (track.endBar > 0 ? track.endBar : song.bars) * stepsPerBar;
    const Phrase phrase = ReadPhrase(track.notes, stepsPerBar);
    Random touch(phrase.notes.size());
    std::vector<TimedNote> notes;
    // A phrase without steps would never advance `first`, hence the check.
    for (int first = track.firstBar * stepsPerBar; phrase.steps > 0 && first < endStep; first += phrase.steps) {
        for (const WrittenNote& note : phrase.notes) {
            // Notes are in order of step, so the rest of the phrase lies past the end too. One
            // that starts in time keeps its full length.
            if (first + note.step >= endStep) break;
            const double start = SecondsAt(song, track, first + note.step);
            const double end = SecondsAt(song, track, first + note.step + note.steps);
            notes.push_back(
                {note.hz, start, end - start, track.gain * note.strength * touch.Float(kWeakestTouch, 1)});
        }
    }
    return notes;
}

/// The synthesis of a song, in slices: its tracks note by note, then the room, then the level.
class Performance {
public:
    explicit Performance(Song song) : song(std::move(song)) {}

    bool operator()(Samples& loop) {
        if (track < song.tracks.size()) {
            ContinueTrack(loop);
            return false;
        }
        if (!std::exchange(hasRoom, true)) {
            AddRoom(loop, song.room, Tail::Wrap);
            return false;
        }
        ScaleToPeak(loop, song.peak);
        return true;
    }

private:
    void ContinueTrack(Samples& loop) {
        if (nextNote == 0) notes = Schedule(song, song.tracks[track]);
        for (size_t synthesised = 0; nextNote < notes.size(); ++nextNote) {
            // Only fresh synthesis counts towards the slice. At least one note is done before this
            // can return, so `nextNote` is above 0 and the next call does not schedule the track
            // again.
            if (synthesised > kSamplesPerSlice) return;
            const TimedNote& note = notes[nextNote];
            // Rounding lets notes share a sound when their lengths differ only by floating-point
            // error.
            Samples& sound = sounds[{note.hz, std::lround(note.seconds * 1000)}];
            if (sound.empty()) {
                song.tracks[track].instrument(sound, note.hz, static_cast<float>(note.seconds));
                synthesised += sound.size();
            }
            MixIntoLoop(loop, SampleCount(note.start), sound, note.gain);
        }
        // The key does not include the instrument, so no sound may carry over to the next track.
        sounds.clear();
        nextNote = 0;
        ++track;
    }

    Song song;
    size_t track = 0;
    std::vector<TimedNote> notes;
    size_t nextNote = 0;
    /// A track has few distinct notes, so each is synthesised once. By pitch and milliseconds.
    std::map<std::pair<float, long>, Samples> sounds;
    bool hasRoom = false;
};

}  // namespace

AudioClipRef MakeClip(const Song& song) {
    const double seconds = song.bars * kBeatsPerBar * 60.0 / song.beatsPerMinute;
    return std::make_shared<AudioClip>(song.name, seconds, Performance(song));
}

}  // namespace spud
