#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spud {

/// Of a name such as "A4" (440 Hz), "F#5" or "Bb2". Throws on anything else.
float NoteHz(std::string_view name);

struct WrittenNote {
    float hz = 0;  ///< 0 for a drum
    int step = 0;
    int steps = 1;
    float strength = 1;  ///< 0..1
};

struct Phrase {
    std::vector<WrittenNote> notes;
    int steps = 0;
};

/// Reads one word a step: a note (`C5`), a chord (`C4+E4+G4`), a drum hit (`x`) or a soft one (`o`), `-` to
/// hold what sounds, `.` to rest. `|` stands between bars. Throws on a bad word or a bar of the wrong length.
Phrase ReadPhrase(std::string_view text, int stepsPerBar);

/// One bar of `figure` for each word of `words`, which takes the place of every `*` in it. So "*2 *3" over
/// "C F" is "C2 C3 | F2 F3".
std::string FigureOver(std::string_view figure, std::string_view words);

}  // namespace spud
