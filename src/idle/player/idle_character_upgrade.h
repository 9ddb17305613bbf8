#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

/// On the player: the three stored upgrade levels, and what each adds.
class IdleCharacterUpgrade : public Component {
public:
    static constexpr std::string_view kSpeed = "SpeedUpgrade";
    static constexpr std::string_view kStackCount = "StackCountUpgrade";
    static constexpr std::string_view kMoneyIncome = "MoneyIncomeUpgrade";

    float speedUpgrade = 0;      ///< metres a second for each level
    int stackUpgrade = 0;        ///< items for each level
    int moneyIncomeUpgrade = 0;  ///< worth of a bill for each level

    /// The stored level of one of the three above.
    static int Level(std::string_view word);

    // Each applies all the stored levels when `inStart`, and else one more.
    void CheckCharacterSpeed(bool inStart);
    void CheckCharacterStack(bool inStart);
    void CheckMoneyIncome(bool inStart);

    // Each stores one more level, and applies nothing.
    void IncreaseSpeedUpgrade();
    void IncreaseStackCountUpgrade();
    void IncreaseMoneyIncomeUpgrade();

    /// Room for one more item, until the scene is left.
    void IncreaseStackCountUpgradeNotSave() { AddCapacity(1); }

    void OpenUpgrades();
    void CloseUpgrades();

private:
    void Started() override;
    void AddCapacity(int items);
};

}  // namespace spud
