#pragma once

// What the levels of an upgrade pad do. Each effect stops at a bound that its machine or worker holds.

#include "platform/scene/component.h"

namespace spud {

class ChickenBucketMachine;
class MachineBase;
class Worker;

class Upgradeable : public Component {
public:
    /// Applies the effect once.
    virtual void Upgrade() = 0;
};

class UpgradeableMachineSpeed : public Upgradeable {
public:
    Ref<MachineBase> machine;

    void Upgrade() override;
};

/// Keeps a fryer's motion in step with its work. List it after the machine's speed, which it reads.
class UpgradeableChickenBucketMachineAnimatorSpeed : public Upgradeable {
public:
    Ref<ChickenBucketMachine> machine;

    void Upgrade() override;
};

class UpgradeableMachineLimit : public Upgradeable {
public:
    Ref<MachineBase> machine;

    void Upgrade() override;
};

class UpgradeableWorkerFillingImageSpeed : public Upgradeable {
public:
    Ref<Worker> worker;

    void Upgrade() override;
};

class UpgradeableWorkerSpeed : public Upgradeable {
public:
    Ref<Worker> worker;

    void Upgrade() override;
};

class UpgradeableWorkerStack : public Upgradeable {
public:
    Ref<Worker> worker;
    bool handStack = false;
    bool backStack = false;

    void Upgrade() override;
};

}  // namespace spud
