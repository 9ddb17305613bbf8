#pragma once

// The panel of the upgrade desk.

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Button;
class IdleCharacterUpgrade;
class Image;
class OnboardingPoint;
class Text;

/// A row of buttons, each with a stored level and a cost that rises by a fixed step. Buttons count from 1.
class UpgradeSystemBaseManager : public Component {
public:
    struct Upgrades {
        int beginMoney = 0;  ///< the first cost
        int increasingMoneyAmountPerLevel = 0;
        Ref<Object> root;
        Ref<Text> levelText;
        Ref<Text> moneyText;
        Ref<Button> button;
        Ref<Image> moneyImage;
    };

    int upgradeButtonCount = 2;  ///< how many are shown, 1..4
    std::vector<Upgrades> upgrades;
    Ref<Button> closeButton;
    Ref<Object> upgradeCanvas;  ///< not this component's object, which stays active

    static std::string GetButtonLevelSaveName(int buttonCount);
    static std::string GetButtonMoneySaveName(int buttonCount);

    int LevelOf(int buttonCount) const;
    float CostOf(int buttonCount) const;
    /// Dims the buttons that the wallet cannot pay.
    void SetUpgradesSystem();
    /// Pays `number` from the wallet.
    static void SetMoney(float number);
    void OnClickCloseButton();

protected:
    void Started() override;
    virtual void InitObjects();
    /// Says whether the level was bought.
    bool OnClickUpgrade(int buttonCount);

private:
    void StoreAndShow(int buttonCount, int level, float cost);
    void ShowButtons();
};

/// Sells the player's speed, income and capacity, in that order.
class UpgradeSystemManager : public UpgradeSystemBaseManager {
public:
    Ref<OnboardingPoint> onboardingPoint;  ///< optional; of the capacity button

    void OnClickUpgrade1();
    void OnClickUpgrade2();
    void OnClickUpgrade3();

private:
    void Started() override;
    void InitObjects() override;

    Ref<IdleCharacterUpgrade> idleCharacterUpgrade;
};

}  // namespace spud
