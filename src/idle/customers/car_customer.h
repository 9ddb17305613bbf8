#pragma once

#include "idle/customers/customer_manager.h"

namespace spud {

/// A customer of the drive-thru: it queues, takes its packages, pays and drives off. It needs no table.
class CustomerManagerForCar : public CustomerManager {
public:
    enum class States { Wait, Line, Leave };

    States state = States::Wait;

    void PayMoney() override;
    bool AmIWaitingInLine() override { return state == States::Line; }
    void PlayerAddedItemToReception(Object& item) override;
    void SetLeave() override;

    using CustomerManager::OneFoodTaken;
    virtual Sprite PackageImage() { return {}; }

protected:
    void Started() override;
    void Stow(Object& item) override;
    Sprite OrderImage() override { return PackageImage(); }

private:
    void Update() override;
    void WaitInLine();
    void CheckFoods();
    void AskToPay();
};

/// The car of our restaurant.
class CustomerManagerForChickenCar : public CustomerManagerForCar {
public:
    bool IsThereEmptyTable() override;
    Sprite PackageImage() override;

protected:
    void Started() override;
};

}  // namespace spud
