#pragma once

#include <string>
#include <vector>

#include "idle/building/payment_pad.h"
#include "platform/scene/object.h"

namespace spud {

class Upgradeable;
class UpgradeAreaNew;
class Worker;

struct UpgradeLevels {
    std::vector<Ref<Upgradeable>> upgradeable;  ///< applied in this order
    std::string text;                           ///< on the pad while this level is for sale
    float cost = 0;
};

/// The levels of a machine or a worker, on its child "Upgrades". Past the last one it sells that one again, at
/// a rising price.
class Upgrades : public Component {
public:
    std::string saveName;
    std::vector<UpgradeLevels> upgradeLevels;
    Ref<UpgradeAreaNew> upgradeArea;
    Ref<Object> vfx;                   ///< optional; shown for a moment when a level is applied
    int upgradeIndexForLastPrice = 6;  ///< the price stops rising at this many levels bought
    float increasePrice = 500;         ///< for each level bought, once the last is passed
    bool isWorker = false;             ///< a level is applied in a camera shot
    Ref<Worker> worker;

    /// A level has been paid.
    void Upgrade();
    /// Counts and applies the level on sale.
    void UpgradeImmediatelty() { ShowOff(CountLevel()); }
    /// Applies all that was bought on earlier visits.
    void InitializeUpgrades();
    void OpenVFX();

    int LevelsBought() const;
    int UpgradeCount() const { return static_cast<int>(upgradeLevels.size()); }
    float CurrentUpgradeCost() const;
    std::string CurrentUpgradeText() const;
    std::string UpgradeLevelSave() const;

private:
    void Enabled() override;

    /// Stores one more level, and answers with its index.
    int CountLevel();
    void Apply(int level);
    void ShowOff(int level);
    Sequence UpgradeInTime(int level);
    Sequence OpenVFXInTime();
    Sequence ResetCanvas(bool nullCharacterValues);
};

/// The pad into which the level on sale is paid. It sits on the trigger, tagged "UpgradeAreas".
class UpgradeAreaNew : public PaymentPad {
public:
    Ref<Text> description;
    Ref<Object> canvas;  ///< its display and trigger
    Ref<Upgrades> upgrades;

    /// One payment step.
    void OpeningProcess();
    void PlayerExitTrigger();
    /// Puts the next level on sale.
    void Reset();
    void SetInReach(bool inReach);
    void SaveSystem();
    std::string SaveName() const;

private:
    void Created() override;
    void ShowLevelOnSale();
};

}  // namespace spud
