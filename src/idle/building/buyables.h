#pragma once

#include <vector>

#include "idle/building/buyable.h"

namespace spud {

class Animator;
class ChickenBucketMachine;
class ChickenBucketPackagingMachine;
class MachineBase;
class Table;

/// Starts a fryer, with the animator of whichever model is showing.
class BoughtChickenBucketMachine : public Buyable {
public:
    Ref<ChickenBucketMachine> machine;
    Ref<Animator> normalAnimator;
    Ref<Animator> vipAnimator;  ///< optional; of the premium model

    void Bought() override { Work(); }
    void NewBought() override { Work(); }

private:
    void Work();
};

class BoughtChickenPackagingArea : public Buyable {
public:
    Ref<ChickenBucketPackagingMachine> packagingMachine;

    void Bought() override;
    void NewBought() override { Bought(); }
};

/// Lets a returning player find a few items in these machines.
class BoughtNewMachine : public Buyable {
public:
    std::vector<Ref<MachineBase>> machineBases;
    bool spawnInEnter = true;  ///< in the input, or else in the output

    void Bought() override;
    void NewBought() override {}
};

class BoughtTable : public Buyable {
public:
    Ref<Table> table;

    void Bought() override;
    void NewBought() override;
};

/// Plays the restaurant's expansion, and then shows its own children.
class ExpandPigRestaurantArea : public Buyable {
public:
    void Bought() override;
    void NewBought() override;
    void ExpandArea(float animationSpeed);

private:
    void Created() override { ShowChildren(false); }
    Sequence ShowChildrenOnceExpanded();
    void ShowChildren(bool shown);
};

}  // namespace spud
