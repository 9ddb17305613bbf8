#pragma once

#include "meta/rv.h"

namespace spud {

class Text;

/// Pays money, more each time up to a limit.
class MoneyBag : public RV {
public:
    int startingMoneyAmount = 100;
    int limitMoneyAmount = 500;
    int increaseMoneyAmount = 20;
    Ref<Text> description;
    bool complationMoneyForBuyingAreas = false;  ///< it helps to complete a pad's price, and has no successor

    MoneyBag() : RV(RvTypes::moneyBag) {}

    void ReInstantiateRV() override;

private:
    void Enabled() override;
    Sequence GiveReward() override;
    int Amount() const;
};

/// Pays gems in the same way.
class DiamondBag : public RV {
public:
    int startingDiamondAmount = 3;
    int limitDiamondAmount = 3;
    int increaseDiamondAmount = 0;
    Ref<Text> valueText;

    DiamondBag() : RV(RvTypes::diamondBag) {}

private:
    void Enabled() override;
    Sequence GiveReward() override;
    int Amount() const;
};

class HoverBoard : public RV {
public:
    HoverBoard() : RV(RvTypes::hoverboard) {}

private:
    Sequence GiveReward() override;
};

class MagicGlove : public RV {
public:
    MagicGlove() : RV(RvTypes::magicGlove) {}

private:
    Sequence GiveReward() override;
};

}  // namespace spud
