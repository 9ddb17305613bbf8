/*
 * Drives small eye-catchers: text typed out letter by letter, hands that pulse and an arrow that
 * faces the player. TypeWriter stops its old sequence before it starts another, so two never write
 * to the same text. The pulses are computed from the game clock and keep no phase of their own.
 */
#include "meta/hints.h"

#include <cmath>

#include "meta/onboarding_point.h"
#include "platform/core/game_clock.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"

namespace spud {
namespace {

/// Runs from 0 to `length` and back as `t` grows.
float ToAndFro(double t, double length) {
    // At length 0.2, t = 0.3 gives 0.1, on the way back. Zero is kept out because fmod by zero is
    // not a number.
    return length > 0 ? static_cast<float>(length - std::abs(std::fmod(t, 2 * length) - length)) : 0;
}

bool ContinuesALetter(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void TypeWriter::TypeText(Ref<Object> objectToOpenLast) {
    Stop(typing);
    typing = Run(Type(fullText, objectToOpenLast));
}

void TypeWriter::TypeText(std::string newText) {
    fullText = std::move(newText);
    TypeText(Ref<Object>{});
}

void TypeWriter::ResetText() {
    Stop(typing);
    text->SetText("");
}

Sequence TypeWriter::Type(std::string whole, Ref<Object> objectToOpenLast) {
    for (size_t length = 1; length <= whole.size(); ++length) {
        // Waits until a UTF-8 letter is whole. At length == size() the string yields its null
        // terminator, so the full text is shown too.
        if (ContinuesALetter(whole[length])) continue;
        text->SetText(std::string_view(whole).substr(0, length));
        co_await Seconds(delay);
    }
    if (objectToOpenLast) objectToOpenLast->SetActive(true);
}

void HandScaleUpDown::Started() {
    if (Prefs().GetInt(OnboardingPoint::FinishedKey("UpgradeStack")) == 1) Owner().SetActive(false);
}

void HandScaleUpDown::Update() {
    Owner().SetLocalScale(minimumScale + ToAndFro(Time().Now(), maximumScale - minimumScale));
}

void HandScaleUpDownAdvanced::Started() {
    minimumScale = Owner().LocalScale().x;
    maximumScale = minimumScale * 1.15f;
}

void HandScaleUpDownAdvanced::Update() {
    // Clock and range both scale with the size, so a pulse takes 0.3 s whatever the size.
    Owner().SetLocalScale(minimumScale + ToAndFro(Time().Now() * minimumScale, maximumScale - minimumScale));
}

void ArrowLookAtPlayer::Created() { player = Registry().player; }

void ArrowLookAtPlayer::Update() {
    Owner().SetRotation(LookRotation(Flattened(player->Position() - Owner().Position())));
}

}  // namespace spud
