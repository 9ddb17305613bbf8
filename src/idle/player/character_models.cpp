/*
 * Dresses the player in the saved model and applies what a model brings along: gloves, bonuses and
 * the sight marker. The choice is read once, at creation, while the bonuses are set anew whenever
 * a model is enabled.
 */
#include "idle/player/character_models.h"

#include "idle/player/character_animation.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "services/remote_config_manager.h"

namespace spud {

void IdleCharacterSelection::Created() {
    if (!Prefs().Has(kActiveCharacterKey)) return;
    Object& chosen =
        *characters->Child(Prefs().GetInt(kActiveCharacterKey, 0, 0, characters->ChildCount() - 1));
    // Hidden before the chosen model is shown, since both are the same object when the saved index
    // is 0.
    characters->Child(0)->SetActive(false);
    Owner().Get<CharacterAnimation>()->CharacterChanged(chosen);
    chosen.SetActive(true);
}

void IdleCharacterMagicGlove::ShowGloves(bool shown) {
    for (const Ref<Object>& glove : gloves) glove->SetActive(shown);
}

void IdleCharacterNewCharacterUpgrade::Enabled() {
    // Starting from 0 clears what the previous model gave: a model with only a Speed bonus sets
    // the stack bonus to 0. Two bonuses of one type don't add up; the last one counts.
    uint8_t stackBonus = 0;
    uint8_t speedBonus = 0;
    for (const NewCharacterUpgrade& bonus : newCharacterUpgrades) {
        (bonus.type == NewCharacterUpgrade::UpgradeTypes::Stack ? stackBonus : speedBonus) = bonus.value;
    }
    Owner().GetInParent<JoystickControl>()->ChangePlusCharecterSpeed(speedBonus);
    if (const auto stack = Owner().GetInParent<CharacterStack>()) stack->ChangePlusCharacterStack(stackBonus);
}

void CharacterComponents::Created() {
    if (const auto remote = RemoteConfigManager::Instance()) remote->OpenPlayerSightIfB(sight);
}

}  // namespace spud
