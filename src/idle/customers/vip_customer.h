#pragma once

#include "idle/customers/customer_manager.h"

namespace spud {

class VIPCustomerSpawner;

/// A guest who waits at its own spot to be accepted, is then served ahead of the queue, and pays twice.
class VIPCustomerManagerForRestaurant : public CustomerManager {
public:
    enum class States { Wait, GetInShop, WaitForPlayer, GoToTable, Eat, Leave };

    States state = States::Wait;
    Ref<Object> floorCanvas;   ///< carries the acceptance zone; shown at the VIP's spot while it waits
    Ref<Object> screenCanvas;  ///< carries the dialog
    float moneyDropTime = 5;   ///< seconds for each payment

    void PayMoney() override;
    bool AmIWaitingInLine() override { return state == States::WaitForPlayer; }
    void ThereIsANewEmptyChair() override;
    void SetLeave() override;

    /// False when it is not waiting for the player, or when it leaves because the counter is empty.
    bool CustomerAcceptedMe();
    bool ChooseIfEmptyTableExist();
    void SetGoToTable();
    /// A VIP has no order to count it off.
    void OneFoodTaken(Object& item) { Stow(item); }
    void CloseCanvases();
    void WaitForTable();
    virtual Ref<spud::FoodTransformation> FoodTransformation();

protected:
    void Started() override;

private:
    void Update() override;
    void GetInShop();
    void WaitForPlayer();
    void DropBills();
    Sequence TakeFoodAndSeat();
    Sequence Dine();

    Ref<VIPCustomerSpawner> spawner;
    bool ateFood = false;
};

/// The VIP of our restaurant.
class VIPCustomerManagerForChickenRestaurant : public VIPCustomerManagerForRestaurant {
public:
    bool IsThereEmptyTable() override;

protected:
    void Started() override;
};

}  // namespace spud
