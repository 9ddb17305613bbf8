#pragma once

// The models that the player can wear, and what each brings along.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

/// The index of the chosen model.
inline constexpr std::string_view kActiveCharacterKey = "ActiveCharacter";

/// On the player: shows the chosen model.
class IdleCharacterSelection : public Component {
public:
    Ref<Object> characters;  ///< its children are the models, of which the scene shows the first

private:
    void Created() override;
};

/// On a model.
class IdleCharacterMagicGlove : public Component {
public:
    std::vector<Ref<Object>> gloves;

    void OpenGloves() { ShowGloves(true); }
    void CloseGloves() { ShowGloves(false); }

private:
    void ShowGloves(bool shown);
};

struct NewCharacterUpgrade {
    enum class UpgradeTypes { Stack, Speed };

    UpgradeTypes type = UpgradeTypes::Stack;
    uint8_t value = 0;  ///< items, or metres a second
};

/// On a model: while it is worn, its bonuses replace those of the one before.
class IdleCharacterNewCharacterUpgrade : public Component {
public:
    std::vector<NewCharacterUpgrade> newCharacterUpgrades;

private:
    void Enabled() override;
};

class CharacterComponents : public Component {
public:
    Ref<Object> sight;  ///< marks the way that the character faces

private:
    void Created() override;
};

class IdleCharacterComponents : public CharacterComponents {};

}  // namespace spud
