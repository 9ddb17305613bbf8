/*
 * Edits a string from the keyboard and mirrors it to a label, a placeholder and a caret. Update
 * ends typing when it must, then feeds the frame's keys to Type, which edits through SetText so
 * that the length limit and the change event apply to typing too. SetEditing switches typing on
 * and off, and Show brings the visible objects in line with the state.
 */
#include "platform/ui/text_field.h"

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/object.h"
#include "platform/ui/text.h"

namespace spud {

namespace {

constexpr double kBlinkPeriod = 1;  ///< seconds
constexpr float kCaretGap = 6;      ///< reference pixels

std::string_view FirstCharacters(std::string_view text, int count) {
    size_t end = 0;
    for (; count > 0 && end < text.size(); --count) end += FirstCharacterSize(text.substr(end));
    return text.substr(0, end);
}

// Stepping by whole characters keeps a multi-byte one from being cut in half: for sizes 1 and 2,
// `last` ends at 1 and only the first is kept. Empty text stays empty.
std::string_view WithoutLastCharacter(std::string_view text) {
    size_t last = 0;
    for (size_t next = 0; next < text.size(); next += FirstCharacterSize(text.substr(next))) last = next;
    return text.substr(0, last);
}

}  // namespace

void TextField::SetText(std::string_view value) {
    value = FirstCharacters(value, maxLength);
    if (value == text) return;
    // Handlers get a copy, because one of them may set the text again.
    const std::string copy(value);
    text = copy;
    Show();
    onValueChanged.Raise(copy);
}

void TextField::Disabled() {
    Control::Disabled();
    SetEditing(false);
}

void TextField::Update() {
    if (!editing) return;
    // This comes before Type, whose loop needs `editing`, so keys from the frame that ends typing
    // are dropped.
    if (!IsUsable() || (Input().GetPointer().pressed && !IsHeld())) SetEditing(false);
    Type(Input().Typed());
    Show();
}

void TextField::Type(std::string_view keys) {
    while (editing && !keys.empty()) {
        const std::string_view key = FirstCharacters(keys, 1);
        keys.remove_prefix(key.size());
        if (key == "\n") {
            SetEditing(false);
        } else if (key == "\b") {
            SetText(WithoutLastCharacter(text));
        } else if (static_cast<uint8_t>(key[0]) >= ' ') {
            // Control characters get no further than this test. The cast lets characters beyond
            // ASCII through, whose first byte would be negative where char is signed.
            SetText(text + std::string(key));
        }
    }
}

void TextField::SetEditing(bool value) {
    // Without this, disabling an idle field would clear wantsKeyboard.
    if (value == editing) return;
    editing = Input().wantsKeyboard = value;
    Show();
}

void TextField::Show() {
    if (label) label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    // Lit for the first half second of each second, which is why Update calls Show every frame
    // while typing.
    if (caret) caret->SetActive(editing && std::fmod(Time().UnscaledNow(), kBlinkPeriod) < kBlinkPeriod / 2);
    if (caret && label && editing) {
        const Rect line = label->MeasuredRect();
        caret->SetPosition(label->Owner().ToWorld({line.max.x + kCaretGap, line.Center().y, 0}));
    }
}

}  // namespace spud
