/*
 * Sells the levels of a machine or a worker through a pad that is paid bit by bit. OpeningProcess
 * takes a payment step, and the one that completes the price calls Upgrades::Upgrade, which counts
 * the level, applies its effects at once or within a camera shot, and puts the next level on sale.
 * The stored number of levels is the shared state: price, text and effects are all worked out from
 * it. After a sale the pad withdraws for a while before it can be used again.
 */
#include "idle/building/upgrades.h"

#include <fmt/core.h>

#include "idle/building/upgradeables.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/zone_rule.h"
#include "idle/staff/worker.h"
#include "meta/missions.h"
#include "meta/pad_money_bag.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"
#include "shell/sound_manager_general.h"

namespace spud {
namespace {

constexpr int kMostLevels = 9999;  // a restore applies them one by one
constexpr float kPadRestTime = 30;
constexpr float kEffectTime = 3;

}  // namespace

// The levels

void Upgrades::Enabled() {
    if (!Prefs().Has(UpgradeLevelSave())) Prefs().SetInt(UpgradeLevelSave(), 0);
    Run(ResetCanvas(false));
}

std::string Upgrades::UpgradeLevelSave() const { return PerSceneKey(saveName + "UpgradeLevel"); }

int Upgrades::LevelsBought() const { return Prefs().GetInt(UpgradeLevelSave(), 0, 0, kMostLevels); }

float Upgrades::CurrentUpgradeCost() const {
    const int level = LevelsBought();
    if (level < UpgradeCount()) return upgradeLevels[level].cost;
    // With 3 levels, the last at 1000, and the default settings, the price is 2500 after 3 levels
    // bought, 3000 after 4, and stays at 4000 from 6 on. An empty list must not get this far;
    // ShowLevelOnSale turns back before it asks.
    return upgradeLevels.back().cost +
           increasePrice * static_cast<float>(std::min(level, upgradeIndexForLastPrice));
}

std::string Upgrades::CurrentUpgradeText() const {
    const int level = LevelsBought();
    return level < UpgradeCount() ? upgradeLevels[level].text : fmt::format("Level {}", level);
}

void Upgrades::InitializeUpgrades() {
    // Replays the effects without counting, sound or show. The effects are steps from the current
    // values, so this belongs once on a fresh machine or worker; a second call would add them all
    // again.
    for (int level = 0, bought = LevelsBought(); level < bought; ++level) Apply(level);
}

void Upgrades::Upgrade() {
    PlayLibraryEffect(&Sounds::upgrade);
    if (isWorker) {
        // Counted before the shot: the pad needs the next price now, and the player may leave at any moment.
        Run(UpgradeInTime(CountLevel()));
    } else {
        UpgradeImmediatelty();
    }
    Run(ResetCanvas(true));
    // Needs the new count to be stored already, since it looks up the next price by it. Both
    // branches above see to that, the worker's while its argument is evaluated.
    upgradeArea->Reset();
}

int Upgrades::CountLevel() {
    const int level = LevelsBought();
    Prefs().SetInt(UpgradeLevelSave(), std::min(level + 1, kMostLevels));
    ReportTask(Missions::UpgradeWorker);
    // The index from before the increase: the first purchase stores 1 and applies row 0.
    return level;
}

void Upgrades::Apply(int level) {
    if (upgradeLevels.empty()) return;
    // Levels past the end repeat the last row: with 3 rows, level 5 applies row 2.
    for (const Ref<Upgradeable>& effect : upgradeLevels[std::min(level, UpgradeCount() - 1)].upgradeable) {
        effect->Upgrade();
    }
}

void Upgrades::ShowOff(int level) {
    Apply(level);
    OpenVFX();
}

// The effect comes 1.5 seconds in, under the camera; the camera goes off at 2.5 and the joystick
// returns at 4.5.
Sequence Upgrades::UpgradeInTime(int level) {
    Registry().StopAndCloseInput();
    worker->upgradeCamera->SetActive(true);
    co_await Seconds(1.5f);
    ShowOff(level);
    co_await Seconds(1);
    worker->upgradeCamera->SetActive(false);
    co_await Seconds(2);
    Registry().OpenJoystick();
}

void Upgrades::OpenVFX() {
    if (vfx) Run(OpenVFXInTime());
}

Sequence Upgrades::OpenVFXInTime() {
    vfx->SetActive(true);
    co_await Seconds(kEffectTime);
    vfx->SetActive(false);
}

// Also runs when the component is enabled, so the pad rests for 30 seconds then too. Without any
// levels it stays hidden.
Sequence Upgrades::ResetCanvas(bool nullCharacterValues) {
    if (nullCharacterValues) Registry().playerCollision->NullUpgrade();
    upgradeArea->SetInReach(false);
    upgradeArea->PlayerExitTrigger();
    co_await Seconds(kPadRestTime);
    if (UpgradeCount() > 0) upgradeArea->SetInReach(true);
}

// The pad

void UpgradeAreaNew::Created() { ShowLevelOnSale(); }

void UpgradeAreaNew::ShowLevelOnSale() {
    if (upgrades->UpgradeCount() == 0) return;
    cost = upgrades->CurrentUpgradeCost();
    // The cost has to be set first, as it is the upper limit for the part payment read back here.
    openedPart = Prefs().GetFloat(SaveName(), 0, 0, cost);
    description->SetText(upgrades->CurrentUpgradeText());
    Redraw();
}

void UpgradeAreaNew::Reset() {
    openedPart = 0;
    // Zero is stored before ShowLevelOnSale reads the part back; otherwise the money for the last
    // level would count towards the next.
    SaveSystem();
    ShowLevelOnSale();
}

void UpgradeAreaNew::OpeningProcess() {
    // Unlike a buy pad, even a free level wants some money in the wallet.
    const Step step = PayStep(false);
    if (step == Step::WalletEmpty && openedPart > 0) PadMoneyBag::PlayerRanDry(Owner());
    if (step == Step::PartPaid) SaveSystem();
    // Nothing is saved here, because Upgrade ends in Reset, which stores an empty part.
    if (step == Step::PaidInFull) upgrades->Upgrade();
}

void UpgradeAreaNew::PlayerExitTrigger() {
    PadMoneyBag::PlayerLeft(Owner());
    if (buyCanvas) buyCanvas->Reset();
}

void UpgradeAreaNew::SetInReach(bool inReach) {
    canvas->Get<Collider>()->SetEnabled(inReach);
    canvas->SetActive(inReach);
    // It vanished under the player, who therefore never left it.
    if (inReach) SwellMarker(*canvas, false);
}

std::string UpgradeAreaNew::SaveName() const { return "openedPart" + Owner().name + upgrades->saveName; }

void UpgradeAreaNew::SaveSystem() { Prefs().SetFloat(SaveName(), openedPart); }

}  // namespace spud
