#pragma once

#include "idle/customers/customer_manager.h"

namespace spud {

/// A guest from the street: it queues, takes its buckets, pays once a table is free, eats, tips and leaves.
class CustomerManagerForRestaurant : public CustomerManager {
public:
    enum class States { GetInShop, Wait, Line, WaitInReception, GoToTable, Eat, Leave };

    States state = States::GetInShop;

    void PayMoney() override;
    bool AmIWaitingInLine() override { return state == States::Line || state == States::WaitInReception; }
    void PlayerAddedItemToReception(Object& item) override;
    void ThereIsANewEmptyChair() override;
    void SetLeave() override;

    using CustomerManager::OneFoodTaken;
    void SetGoToTable();
    void SetWaitInReceptionState() { state = States::WaitInReception; }
    bool ChooseIfEmptyTableExist();

    virtual Sprite TableImage();
    virtual Sprite FoodImage();
    virtual Ref<spud::FoodTransformation> FoodTransformation();

protected:
    void Started() override;
    Sprite OrderImage() override { return FoodImage(); }

private:
    void Update() override;
    void GetInShop();
    void WaitInLine();
    void WaitInReception();
    void GoToTable();
    void CheckTableInPayment();
    Sequence Dine();

    Vec3 shopPosition{0};  ///< where it arrives, in front of the shop
};

/// The walk-in of our restaurant.
class CustomerManagerForChickenRestaurant : public CustomerManagerForRestaurant {
public:
    bool IsThereEmptyTable() override;

protected:
    void Started() override;
};

}  // namespace spud
