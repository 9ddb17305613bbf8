#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace spud {

class PatotoEntity;

/// A gate that cooks the potatoes of the list-based line. Its particle effect is on it or below it.
class CookGate : public Component {
public:
    enum Type { kPeel = 1, kFry = 2, kChop = 3 };

    Type cookType = kPeel;
    // The "shell" is the skin.
    Material chopNoShellFry;
    Material chopShellFry;
    Material chopNoShell;
    Material noShellFry;
    Material normalFry;

    void TriggerEntered(Collider& other) override;

private:
    /// Adds one of the bits of the potato's type.
    void Prepare(PatotoEntity& potato, int step) const;
    void Fry(PatotoEntity& potato) const;
    /// Shows the model and the material of the potato's state.
    void Dress(const PatotoEntity& potato) const;
    void PlayEffect() const;
};

}  // namespace spud
