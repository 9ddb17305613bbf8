/*
 * Sells upgrades from a panel of buttons. The level and price of each button are stored per scene.
 * A click checks the balance, takes the price, stores the next level and price, and recolours
 * every button, since spending changes what the others can afford. The player's panel then has
 * IdleCharacterUpgrade store and apply what was bought. Buttons are numbered from 1, while
 * `upgrades` is indexed from 0.
 */
#include "idle/player/upgrade_system.h"

#include "economy/balances.h"
#include "economy/pack_money_manager.h"
#include "economy/price_buttons.h"
#include "idle/player/idle_character_upgrade.h"
#include "meta/onboarding_point.h"
#include "platform/core/format.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr int kMostButtons = 4;
constexpr int kHighestStoredLevel = 1000000;

}  // namespace

std::string UpgradeSystemBaseManager::GetButtonLevelSaveName(int buttonCount) {
    return PerSceneKey("Button" + std::to_string(buttonCount) + "_Level");
}

std::string UpgradeSystemBaseManager::GetButtonMoneySaveName(int buttonCount) {
    return PerSceneKey("Button" + std::to_string(buttonCount) + "_Money");
}

int UpgradeSystemBaseManager::LevelOf(int buttonCount) const {
    // A button starts at level 1, whereas the levels in IdleCharacterUpgrade start at 0, so "LVL
    // 1" means nothing bought yet.
    return Prefs().GetInt(GetButtonLevelSaveName(buttonCount), 1, 1, kHighestStoredLevel);
}

float UpgradeSystemBaseManager::CostOf(int buttonCount) const {
    // The first price holds until one has been stored. at() throws for a button without an entry.
    const auto first = static_cast<float>(upgrades.at(buttonCount - 1).beginMoney);
    return Prefs().GetFloat(GetButtonMoneySaveName(buttonCount), first, 1, kHighestPrice);
}

void UpgradeSystemBaseManager::Started() {
    // A virtual call: in the player's panel it also connects the buttons.
    InitObjects();
    SetUpgradesSystem();
    ShowButtons();
}

void UpgradeSystemBaseManager::InitObjects() {
    // Writes back what it has just read. The first run thereby stores the starting level and
    // price, and later runs mainly fill in the texts.
    for (int n = 1; n <= Count(upgrades); ++n) StoreAndShow(n, LevelOf(n), CostOf(n));
}

void UpgradeSystemBaseManager::StoreAndShow(int buttonCount, int level, float cost) {
    Prefs().SetInt(GetButtonLevelSaveName(buttonCount), level);
    Prefs().SetFloat(GetButtonMoneySaveName(buttonCount), cost);
    const Upgrades& upgrade = upgrades[buttonCount - 1];
    upgrade.levelText->SetText("LVL " + std::to_string(level));
    upgrade.moneyText->SetText(FormatFixed(cost, 0));
}

void UpgradeSystemBaseManager::ShowButtons() {
    if (upgradeButtonCount > kMostButtons) return;
    // Limited by both numbers: a count of 4 with 3 entries shows 3 buttons.
    for (int i = 0; i < std::min(upgradeButtonCount, Count(upgrades)); ++i) upgrades[i].root->SetActive(true);
}

void UpgradeSystemBaseManager::SetUpgradesSystem() {
    for (int n = 1; n <= Count(upgrades); ++n) {
        const Upgrades& upgrade = upgrades[n - 1];
        // A balance equal to the price is enough, as in OnClickUpgrade().
        ShowAffordableInWhite(*upgrade.button, *upgrade.moneyText, *upgrade.moneyImage,
                              MoneyBalance::Get() >= CostOf(n));
    }
}

void UpgradeSystemBaseManager::SetMoney(float number) {
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(-number, false);
}

// Returns true only when the price was paid; an unknown button or too small a balance changes
// nothing. With a price of 100 and a step of 50, the first purchase costs 100, the next 150 and
// the one after 200.
bool UpgradeSystemBaseManager::OnClickUpgrade(int buttonCount) {
    if (buttonCount < 1 || buttonCount > Count(upgrades)) return false;
    const float cost = CostOf(buttonCount);
    if (MoneyBalance::Get() < cost) return false;

    SetMoney(cost);
    const auto step = static_cast<float>(upgrades[buttonCount - 1].increasingMoneyAmountPerLevel);
    StoreAndShow(buttonCount, LevelOf(buttonCount) + 1, cost + step);
    SetUpgradesSystem();
    return true;
}

void UpgradeSystemBaseManager::OnClickCloseButton() { CanvasManager::Instance()->CloseCanvas(*upgradeCanvas); }

void UpgradeSystemManager::Started() {
    UpgradeSystemBaseManager::Started();
    idleCharacterUpgrade = Registry().player->Get<IdleCharacterUpgrade>();
}

void UpgradeSystemManager::InitObjects() {
    UpgradeSystemBaseManager::InitObjects();
    // The panel needs at least three entries, in this order: speed, worth of a bill, carrying
    // room.
    upgrades.at(0).button->onClick.Subscribe(*this, &UpgradeSystemManager::OnClickUpgrade1);
    upgrades.at(1).button->onClick.Subscribe(*this, &UpgradeSystemManager::OnClickUpgrade2);
    upgrades.at(2).button->onClick.Subscribe(*this, &UpgradeSystemManager::OnClickUpgrade3);
    closeButton->onClick.Subscribe(*this, [this] { OnClickCloseButton(); });
}

void UpgradeSystemManager::OnClickUpgrade1() {
    if (!OnClickUpgrade(1)) return;
    // Both calls are needed: the first keeps the level for the next start, the second makes it
    // felt now.
    idleCharacterUpgrade->IncreaseSpeedUpgrade();
    idleCharacterUpgrade->CheckCharacterSpeed(false);
}

void UpgradeSystemManager::OnClickUpgrade2() {
    if (!OnClickUpgrade(2)) return;
    idleCharacterUpgrade->IncreaseMoneyIncomeUpgrade();
    idleCharacterUpgrade->CheckMoneyIncome(false);
}

void UpgradeSystemManager::OnClickUpgrade3() {
    // Comes before the purchase, so the onboarding hears of the click even when the money is
    // short.
    TellOnboarding(onboardingPoint);
    if (!OnClickUpgrade(3)) return;
    idleCharacterUpgrade->IncreaseStackCountUpgrade();
    idleCharacterUpgrade->CheckCharacterStack(false);
}

}  // namespace spud
