/*
 * Runs a VIP's visit as a state machine that Update steps each frame. The VIP walks to its spot,
 * waits to be accepted, takes buckets, pays, walks to a seat, eats, pays again and leaves. In
 * Wait, Update does nothing, because a sequence is running or no table is free. The spawner's
 * vipWaitingForTable tells OfferFreeSeat that a free chair should go to the VIP.
 */
#include "idle/customers/vip_customer.h"

#include "economy/pack_money_manager.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/line.h"
#include "idle/customers/table.h"
#include "idle/customers/vip_spawner.h"
#include "idle/player/idle_character_collision.h"
#include "idle/production/item_placer.h"
#include "idle/production/restaurant_components.h"
#include "meta/missions.h"

namespace spud {

namespace {
constexpr float kSpotReach = 0.5f;  ///< metres
constexpr float kSeatedHeight = -0.35f;
constexpr float kTakeInterval = 0.1f;  ///< seconds
}  // namespace

Ref<FoodTransformation> VIPCustomerManagerForRestaurant::FoodTransformation() {
    return Restaurant().foodTransformation;
}

void VIPCustomerManagerForRestaurant::Started() {
    CustomerManager::Started();
    spawner = Registry().vipCustomerSpawner;
    leavingPoint = spawner->LeavingPoint();
    state = States::GetInShop;
}

void VIPCustomerManagerForRestaurant::Update() {
    switch (state) {
        case States::Wait:
            return;
        case States::GetInShop:
            return GetInShop();
        case States::WaitForPlayer:
            return WaitForPlayer();
        case States::GoToTable:
            // Dine changes the state, so the next frame does not start a second dinner.
            if (WalkToSeat()) Run(Dine());
            return;
        case States::Eat:
            return TurnTo(*tablePlate);
        case States::Leave:
            if (WalkOut()) spawner->CustomerDestroying();
    }
}

void VIPCustomerManagerForRestaurant::GetInShop() {
    if (!WalkTo(targetPosition, kSpotReach)) return;
    animation->Idle();
    UseCounterOf(*Registry().payDesk);
    // Patience starts at the spot, so the walk in costs none of it.
    spawner->StartTimer();
    state = States::WaitForPlayer;
}

void VIPCustomerManagerForRestaurant::WaitForPlayer() {
    // Checked every frame: with a minimum of 3, the VIP leaves as soon as the counter drops to 2.
    if (receptionItemHolder->ItemCount() < spawner->minimumFoodCountToTake) return SetLeave();
    floorCanvas->SetActive(true);
}

bool VIPCustomerManagerForRestaurant::CustomerAcceptedMe() {
    if (state != States::WaitForPlayer) return false;
    if (receptionItemHolder->ItemCount() == 0) {
        SetLeave();
        return false;
    }
    Registry().playerCollision->NullValues();
    Run(TakeFoodAndSeat());
    CloseCanvases();
    // The sequence looks at selectedTable after stowing the buckets, so the choice made here
    // decides whether the VIP walks off or waits.
    ChooseIfEmptyTableExist();
    return true;
}

Sequence VIPCustomerManagerForRestaurant::TakeFoodAndSeat() {
    // Leaving WaitForPlayer first keeps the falling bucket count and the patience timer from
    // sending the VIP away.
    state = States::Wait;
    std::vector<Ref<Object>> taken;
    // All are removed from the counter before the first pause, so nobody else gets them meanwhile.
    // With a maximum of 4 and 6 on the counter, 4 are taken and then stowed over 0.4 seconds.
    while (Count(taken) < spawner->maximumFoodCountToTake && receptionItemHolder->ItemCount() > 0)
        taken.push_back(receptionItemHolder->GetItem());
    for (const Ref<Object>& bucket : taken) {
        OneFoodTaken(*bucket);
        co_await Seconds(kTakeInterval);
    }
    selectedTable ? SetGoToTable() : WaitForTable();
}

bool VIPCustomerManagerForRestaurant::ChooseIfEmptyTableExist() {
    if (!selectedTable) ChooseTable();
    return static_cast<bool>(selectedTable);
}

void VIPCustomerManagerForRestaurant::WaitForTable() {
    spawner->vipWaitingForTable = true;
    state = States::Wait;
}

void VIPCustomerManagerForRestaurant::ThereIsANewEmptyChair() {
    if (ChooseIfEmptyTableExist()) SetGoToTable();
}

void VIPCustomerManagerForRestaurant::SetGoToTable() {
    animation->Walk();
    PayMoney();
    spawner->vipWaitingForTable = false;
    state = States::GoToTable;
}

// The first of two payments. The second, in Dine, drops the bills again but reports no task.
void VIPCustomerManagerForRestaurant::PayMoney() {
    DropBills();
    ReportTask(Missions::AcceptVIPCustomer);
    ReportTask(Missions::SellBucket, static_cast<float>(foodsBought.size()));
}

void VIPCustomerManagerForRestaurant::DropBills() {
    PackMoneyManager::Instance()->DropMoney(moneyCountToPay, moneyDropTime, Owner());
}

Sequence VIPCustomerManagerForRestaurant::Dine() {
    state = States::Wait;
    ateFood = true;
    animation->Idle();
    co_await LayOutFood();
    state = States::Eat;
    co_await SitDown(kSeatedHeight);
    co_await EatFood(FoodTransformation());
    DropBills();
    GetUp();
    SetLeave();
}

void VIPCustomerManagerForRestaurant::SetLeave() {
    // A VIP that has not eaten may go while the player is still at its ring, so the player's
    // collision is told.
    if (!ateFood) Registry().playerCollision->NullValuesWhenVIPLeave();
    CloseCanvases();
    state = States::Leave;
}

void VIPCustomerManagerForRestaurant::CloseCanvases() {
    floorCanvas->SetActive(false);
    screenCanvas->SetActive(false);
}

void VIPCustomerManagerForChickenRestaurant::Started() {
    VIPCustomerManagerForRestaurant::Started();
    moneyCountToPay = Restaurant().vipCustomerMoneyCount;
}

bool VIPCustomerManagerForChickenRestaurant::IsThereEmptyTable() {
    return Restaurant().tableManager->ThereIsEmptyTable();
}

}  // namespace spud
