#include "platform/audio/song.h"

#include <cmath>
#include <map>

#include "platform/audio/mixing.h"
#include "platform/audio/notation.h"
#include "platform/core/random.h"

namespace spud {
namespace {

constexpr int kBeatsPerBar = 4;
constexpr float kWeakestTouch = 0.85f;  // notes of exactly equal strength sound like a machine

double SecondsAt(const Song& song, const Track& track, int step) {
    const double part = static_cast<double>(step % track.stepsPerBeat) / track.stepsPerBeat;
    const double swung = part < 0.5 ? 2 * part * song.swing : 1 - 2 * (1 - part) * (1 - song.swing);
    const int beat = step / track.stepsPerBeat;
    return (beat + swung) * 60 / song.beatsPerMinute;
}

void MixTrack(Samples& loop, const Song& song, const Track& track) {
    const int stepsPerBar = track.stepsPerBeat * kBeatsPerBar;
    const int endStep = (track.endBar > 0 ? track.endBar : song.bars) * stepsPerBar;
    const Phrase phrase = ReadPhrase(track.notes, stepsPerBar);
    // A track has few distinct notes, so each is synthesised once, by pitch and milliseconds.
    std::map<std::pair<float, long>, Samples> sounds;
    Random touch(phrase.notes.size());
    for (int first = track.firstBar * stepsPerBar; phrase.steps > 0 && first < endStep; first += phrase.steps) {
        for (const WrittenNote& note : phrase.notes) {
            if (first + note.step >= endStep) break;
            const double start = SecondsAt(song, track, first + note.step);
            const double seconds = SecondsAt(song, track, first + note.step + note.steps) - start;
            Samples& sound = sounds[{note.hz, std::lround(seconds * 1000)}];
            if (sound.empty()) track.instrument(sound, note.hz, static_cast<float>(seconds));
            MixIntoLoop(loop, SampleCount(start), sound, track.gain * note.strength * touch.Float(kWeakestTouch, 1));
        }
    }
}

}  // namespace

AudioClipRef MakeClip(Song song) {
    const double seconds = song.bars * kBeatsPerBar * 60.0 / song.beatsPerMinute;
    // The slices are each track, then the room, then the level.
    return std::make_shared<AudioClip>(song.name, seconds, [song, next = size_t{0}](Samples& loop) mutable {
        const size_t slice = next++;
        if (slice < song.tracks.size()) MixTrack(loop, song, song.tracks[slice]);
        if (slice == song.tracks.size()) AddRoom(loop, song.room, Tail::Wrap);
        if (slice <= song.tracks.size()) return false;
        ScaleToPeak(loop, song.peak);
        return true;
    });
}

}  // namespace spud
