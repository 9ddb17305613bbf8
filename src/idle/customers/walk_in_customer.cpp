/*
 * Runs an ordinary guest's visit as a state machine stepped by Update: into the shop, through the
 * queue, to the table and out. At the head of the queue the guest opens the payment ring when a
 * table has a free seat; Payment then calls PayMoney, which sends the guest off to eat. Dine takes
 * over from there as a sequence and ends in SetLeave.
 */
#include "idle/customers/walk_in_customer.h"

#include "idle/building/money.h"
#include "idle/customers/ai_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/payment.h"
#include "idle/customers/table.h"
#include "idle/production/restaurant_components.h"
#include "meta/missions.h"
#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "shell/game_components.h"

namespace spud {

namespace {
constexpr float kShopReach = 2;  ///< metres
constexpr float kSeatedHeight = 0.2f;
constexpr int kPriorityWithFood = 49;  ///< just ahead of those who are coming in
constexpr int kTipSpeed = 8;
}  // namespace

Sprite CustomerManagerForRestaurant::TableImage() { return Restaurant().tableImage; }

Sprite CustomerManagerForRestaurant::FoodImage() { return Restaurant().bucketImage; }

Ref<FoodTransformation> CustomerManagerForRestaurant::FoodTransformation() {
    return Restaurant().foodTransformation;
}

void CustomerManagerForRestaurant::Started() {
    CustomerManager::Started();
    customerSpawnerForLine = Registry().customerSpawnerForLine;
    leavingPoint = customerSpawnerForLine->LeavingPoint();
    shopPosition = customerSpawnerForLine->ShopPoint()->Position();
    // Spreads the guests by up to a metre along each axis. That is at most about 1.4 metres from
    // the point, less than kShopReach.
    shopPosition.x += Rng().Float(-1, 1);
    shopPosition.z += Rng().Float(-1, 1);
    DrawOrder(Registry().payDesk);
    state = States::GetInShop;
}

void CustomerManagerForRestaurant::Update() {
    switch (state) {
        case States::GetInShop:
            return GetInShop();
        case States::Wait:
            return;
        case States::Line:
            return WaitInLine();
        case States::WaitInReception:
            return WaitInReception();
        case States::GoToTable:
            return GoToTable();
        case States::Eat:
            return TurnTo(*tablePlate);
        case States::Leave:
            WalkOut();
    }
}

void CustomerManagerForRestaurant::GetInShop() {
    if (!WalkTo(shopPosition, kShopReach)) return;
    JoinQueue();
    state = States::Line;
}

void CustomerManagerForRestaurant::WaitInLine() {
    if (!WalkToSlot()) return;
    if (BehindAStranger()) return TurnTo(*receptionPoint);
    if (WaitsBehindSomeone()) return TurnTo(*CustomerInFrontInLine());
    // Reached with nobody ahead; the others just turn and wait.
    TurnTo(*receptionPoint);
    if (OrderAtCounter()) CheckTableInPayment();
}

void CustomerManagerForRestaurant::PlayerAddedItemToReception(Object& item) {
    if (!TakeDelivery(item)) return;
    ui->OpenPaymentUI();
    CheckTableInPayment();
}

bool CustomerManagerForRestaurant::ChooseIfEmptyTableExist() {
    // Chooses no table, in spite of the name. The choice comes in GoToTable, after payment, so a
    // free seat seen here is not reserved.
    SetWaitInReceptionState();
    return IsThereEmptyTable();
}

void CustomerManagerForRestaurant::CheckTableInPayment() {
    ChooseIfEmptyTableExist() ? payment->OpenUI() : ui->OpenImageInsideBubble(TableImage());
}

void CustomerManagerForRestaurant::ThereIsANewEmptyChair() {
    // A guest still short of its order, or with a seat already, ignores the news.
    if (WantsMore() || selectedSeat) return;
    ui->CloseBubble();
    CheckTableInPayment();
}

void CustomerManagerForRestaurant::WaitInReception() {
    CountArrival();
    animation->Idle();
    if (BehindAStranger()) return TurnTo(*receptionPoint);
    TurnTo(WaitsBehindSomeone() ? *CustomerInFrontInLine() : *receptionPoint);
    // Asked again each frame, since another guest can take the last seat meanwhile. The ring then
    // closes and loses its progress: at 0.4 full, it starts over from 0.
    if (IsThereEmptyTable()) {
        ui->OpenPaymentUI();
        ui->PaymentImageFillAmount(payment->FillAmount());
        payment->OpenUI();
    } else {
        payment->CloseUI();
        ui->OpenImageInsideBubble(TableImage());
    }
}

// Payment calls this before it removes the guest from the line, so the guest is already bound for
// its table when the others move up.
void CustomerManagerForRestaurant::PayMoney() {
    PayOntoPile();
    ReportTask(Missions::SellBucket, static_cast<float>(foodsBought.size()));
    SetGoToTable();
    movement->navMeshAgent->avoidancePriority = kPriorityWithFood;
}

void CustomerManagerForRestaurant::SetGoToTable() {
    animation->Walk();
    animation->Carrying();
    ui->CloseImageInsideBubble();
    state = States::GoToTable;
}

void CustomerManagerForRestaurant::GoToTable() {
    // Tries again each frame until a table is found; the walk begins in a later frame.
    if (!selectedTable) return ChooseTable();
    if (WalkToSeat()) Run(Dine());
}

Sequence CustomerManagerForRestaurant::Dine() {
    // Set first, so that Update turns the guest to its plate and does not start Dine again.
    state = States::Eat;
    co_await SitDown(kSeatedHeight);
    co_await LayOutFood();
    co_await EatFood(FoodTransformation());
    selectedTable->Get<Table>()->Moneys()->SetMoney(1, Owner(), kTipSpeed);
    GetUp();
    SetLeave();
}

void CustomerManagerForRestaurant::SetLeave() {
    // The replacement is requested when this guest sets off for the exit, not once it is outside.
    customerSpawnerForLine->SpawnNewCustomer();
    state = States::Leave;
}

void CustomerManagerForChickenRestaurant::Started() {
    CustomerManagerForRestaurant::Started();
    // Comes after the base's Started, so this amount is the one that stands.
    moneyCountToPay = Restaurant().customerMoneyCount;
}

bool CustomerManagerForChickenRestaurant::IsThereEmptyTable() {
    return Restaurant().tableManager->ThereIsEmptyTable();
}

}  // namespace spud
