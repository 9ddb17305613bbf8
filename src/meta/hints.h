#pragma once

// Small things that catch the player's eye.

#include <string>

#include "platform/scene/object.h"

namespace spud {

class Text;

/// Writes a text letter by letter.
class TypeWriter : public Component {
public:
    float delay = 0.1f;  ///< seconds a letter
    std::string fullText;
    Ref<Text> text;

    /// Types `fullText`, and then shows the object, which may be absent.
    void TypeText(Ref<Object> objectToOpenLast);
    void TypeText(std::string newText);
    void ResetText();

private:
    Sequence Type(std::string whole, Ref<Object> objectToOpenLast);

    SequenceId typing = SequenceId::None;
};

/// The pulsing hand on the capacity upgrade, which stays away once that has been bought.
class HandScaleUpDown : public Component {
public:
    float minimumScale = 0.9f;
    float maximumScale = 1.1f;

private:
    void Started() override;
    void Update() override;
};

/// A hand that pulses from whatever size it has.
class HandScaleUpDownAdvanced : public Component {
private:
    void Started() override;
    void Update() override;

    float minimumScale = 1;
    float maximumScale = 1;
};

/// Stays upright, and turned to the restaurant's player.
class ArrowLookAtPlayer : public Component {
private:
    void Created() override;
    void Update() override;

    Ref<Object> player;
};

}  // namespace spud
