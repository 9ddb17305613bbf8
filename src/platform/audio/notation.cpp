/*
 * Turns written music into numbers. Text is cut into bars and the bars into words, and each word
 * moves the phrase on by one step, whether it sounds, holds or rests. Steps are counted from the
 * start of the phrase, so a hold may reach across a bar line.
 */
#include "platform/audio/notation.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace spud {
namespace {

constexpr float kSoftHit = 0.5f;

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (size_t start = 0; start < text.size();) {
        const size_t end = std::min(text.find(separator, start), text.size());
        // Nothing between two separators gives no piece, so doubled spaces do not count as steps.
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

void ReadWord(Phrase& phrase, std::string_view word) {
    const int step = phrase.steps++;
    if (word == "-") {
        // Lengthens whatever ends exactly here, so a chord is held whole and nothing resumes after
        // a rest: in "C5 - . -" the C5 gets 2 steps, and the last hold finds no note to extend.
        for (WrittenNote& note : phrase.notes) note.steps += note.step + note.steps == step;
    } else if (word == "x" || word == "o") {
        phrase.notes.push_back({.step = step, .strength = word == "x" ? 1 : kSoftHit});
    } else if (word != ".") {
        for (const std::string_view name : Split(word, '+')) phrase.notes.push_back({NoteHz(name), step});
    }
}

}  // namespace

float NoteHz(std::string_view name) {
    // A letter's place in the string is its semitone above C. "A4" gives 4 * 12 + 9 = 57 and so
    // 440 Hz; "C5" gives 60, three semitones higher, about 523 Hz.
    constexpr std::string_view kSemitones = "C D EF G A B";
    const bool altered = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
    if ((name.size() != 2 && !altered) || name[0] < 'A' || name[0] > 'G' || name.back() < '0' ||
        name.back() > '8') {
        throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
    }
    const int alteration = !altered ? 0 : name[1] == '#' ? 1 : -1;
    const int aboveC0 = (name.back() - '0') * 12 + static_cast<int>(kSemitones.find(name[0])) + alteration;
    constexpr int kA4 = 57;
    return 440 * std::exp2(static_cast<float>(aboveC0 - kA4) / 12);
}

Phrase ReadPhrase(std::string_view text, int stepsPerBar) {
    Phrase phrase;
    for (const std::string_view bar : Split(text, '|')) {
        const std::vector<std::string_view> words = Split(bar, ' ');
        if (static_cast<int>(words.size()) != stepsPerBar) {
            throw std::invalid_argument(fmt::format("The bar \"{}\" should have {} steps", bar, stepsPerBar));
        }
        for (const std::string_view word : words) ReadWord(phrase, word);
    }
    return phrase;
}

std::string FigureOver(std::string_view figure, std::string_view words) {
    std::string bars;
    for (const std::string_view word : Split(words, ' ')) {
        if (!bars.empty()) bars += " | ";
        for (const char& letter : figure) bars += letter == '*' ? word : std::string_view(&letter, 1);
    }
    return bars;
}

}  // namespace spud
