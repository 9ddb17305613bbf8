/*
 * Turns the three stored upgrade levels into walking speed, carrying room and worth of a bill. At
 * the start each Check method adds all the stored levels to the values set up in the scene. A
 * purchase then stores one more level and adds one step. These are running sums, so a second call
 * with `inStart` set would count the levels twice.
 */
#include "idle/player/idle_character_upgrade.h"

#include "economy/pack_money_manager.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "idle/player/upgrade_system.h"
#include "platform/storage/store.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"

namespace spud {
namespace {

constexpr int kHighestLevel = 1000;

// With level 3 stored, the start adds 3 steps; the next purchase adds 1, which matches the 4 then
// stored.
int StepsToApply(std::string_view word, bool inStart) {
    return inStart ? IdleCharacterUpgrade::Level(word) : 1;
}

void StoreNextLevel(std::string_view word) {
    // 999 becomes 1000, and 1000 stays.
    Prefs().SetInt(PerSceneKey(word), std::min(IdleCharacterUpgrade::Level(word) + 1, kHighestLevel));
}

}  // namespace

int IdleCharacterUpgrade::Level(std::string_view word) {
    return Prefs().GetInt(PerSceneKey(word), 0, 0, kHighestLevel);
}

void IdleCharacterUpgrade::Started() {
    CheckCharacterSpeed(true);
    CheckCharacterStack(true);
    CheckMoneyIncome(true);
}

void IdleCharacterUpgrade::CheckCharacterSpeed(bool inStart) {
    Owner().Get<JoystickControl>()->movSpeed +=
        static_cast<float>(StepsToApply(kSpeed, inStart)) * speedUpgrade;
}

void IdleCharacterUpgrade::CheckCharacterStack(bool inStart) {
    AddCapacity(StepsToApply(kStackCount, inStart) * stackUpgrade);
}

void IdleCharacterUpgrade::CheckMoneyIncome(bool inStart) {
    PackMoneyManager::Instance()->moneyObjectValue +=
        static_cast<float>(StepsToApply(kMoneyIncome, inStart) * moneyIncomeUpgrade);
}

void IdleCharacterUpgrade::IncreaseSpeedUpgrade() { StoreNextLevel(kSpeed); }
void IdleCharacterUpgrade::IncreaseStackCountUpgrade() { StoreNextLevel(kStackCount); }
void IdleCharacterUpgrade::IncreaseMoneyIncomeUpgrade() { StoreNextLevel(kMoneyIncome); }

void IdleCharacterUpgrade::OpenUpgrades() {
    UpgradeSystemManager& panel = *Registry().upgradeSystemManager;
    // The balance may have changed since the panel was last shown, so its colours are renewed
    // before it opens.
    panel.SetUpgradesSystem();
    CanvasManager::Instance()->OpenCanvas(*panel.upgradeCanvas);
}

void IdleCharacterUpgrade::CloseUpgrades() {
    CanvasManager::Instance()->CloseCanvas(*Registry().upgradeSystemManager->upgradeCanvas);
}

void IdleCharacterUpgrade::AddCapacity(int items) {
    const Ref<CharacterStack> stack = Owner().Get<CharacterStack>();
    if (!stack) return;
    stack->maxObjectCountInBack += items;
    stack->maxObjectCountInHand += items;
}

}  // namespace spud
