// A customer's way to the counter and its dealings there. The meal is in customer_meal.cpp.

#include "idle/customers/customer_manager.h"

#include "idle/building/money.h"
#include "idle/customers/ai_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "platform/core/random.h"
#include "shell/game_components.h"

namespace spud {

namespace {
// Metres within which a place counts as reached.
constexpr float kSlotReach = 0.5f;
constexpr float kExitReach = 1;
}  // namespace

void CustomerManager::Created() {
    animation = Owner().Get<CustomerAnimation>();
    movement = Owner().Get<CustomerMovement>();
    ui = Owner().Get<CustomerUI>();
    stack = Owner().Get<CustomerStack>();
}

void CustomerManager::Started() { payment = Registry().payment; }

// Meant to be called each frame until it returns true. The goal is passed on again each time, so a
// target position that changes on the way is followed.
bool CustomerManager::WalkTo(Vec3 position, float distance) {
    if (movement->AmIArrivePosition(position, distance)) return true;
    animation->Walk();
    movement->GoToPosition(position);
    return false;
}

// After true the object has been given up for destruction, so the caller should do nothing more
// with it.
bool CustomerManager::WalkOut() {
    if (!WalkTo(leavingPoint->Position(), kExitReach)) return false;
    Destroy(Owner());
    return true;
}

void CustomerManager::TurnTo(const Object& target) {
    movement->RotateToPosition(target.Position(), AIMovement::rotationSpeed);
}

// Clearing the customer leaves the old manager cached, so readers must test customerInFrontInLine
// first. A customer without a manager leaves the cache empty, which is how BehindAStranger
// recognises it.
void CustomerManager::SetCustomerInFrontInLine(Ref<Object> customer) {
    customerInFrontInLine = customer;
    if (customer) customerManagerInFrontInLine = customer->Get<CustomerManager>();
}

void CustomerManager::DrawOrder(Ref<Line> line) {
    orders.push_back({line, Rng().Int(minimumStackCount, maximumStackCount)});
}

// Needs an order drawn beforehand. The old queue drops its front customer, whoever that is, so a
// customer that changes queues must be at the head. That has to happen before UseCounterOf
// replaces receptionLine. Both flags are cleared so that the customer reports its arrival and
// shows its order afresh at the new counter.
void CustomerManager::JoinQueue() {
    if (receptionLine) receptionLine->RemoveCustomerFromLine("", false);
    currentOrder = orders.at(0);
    orders.erase(orders.begin());
    UseCounterOf(*currentOrder.linesToLining);
    customerSpawnerForLine->SetCustomerToLine(Owner(), *receptionLine, false);
    receptionPoint = receptionLine->Owner().Find("LookAtPoint");
    firstInLineOnce = false;
    amIWaitingInLine = false;
}

void CustomerManager::UseCounterOf(Line& line) {
    receptionLine = line;
    reception = line.Owner().Get<Reception>();
    receptionItemHolder = reception->ItemHolder();
}

bool CustomerManager::WalkToSlot() {
    if (!WalkTo(targetPosition, kSlotReach)) return false;
    CountArrival();
    animation->Idle();
    return true;
}

void CustomerManager::CountArrival() {
    if (!std::exchange(amIWaitingInLine, true)) receptionLine->CustomerReachedTheLine(Owner());
}

// False while the customer ahead is still walking, so this one keeps walking as well. Someone
// without a manager counts as standing.
bool CustomerManager::WaitsBehindSomeone() const {
    if (!customerInFrontInLine) return false;
    return !customerManagerInFrontInLine || customerManagerInFrontInLine->AmIWaitingInLine();
}

// Later calls return false, even for a completed order. With an order of 3 and 2 products on the
// counter, it takes both, shows 1 and returns false; TakeDelivery then takes the third and returns
// true.
bool CustomerManager::OrderAtCounter() {
    if (std::exchange(firstInLineOnce, true)) return false;
    ui->OpenBubble();
    ui->SetOrder(currentOrder.countsToTakeMeatInLines, OrderImage());
    while (WantsMore() && receptionItemHolder->ItemCount() > 0) OneFoodTaken(*receptionItemHolder->GetItem());
    return !WantsMore();
}

bool CustomerManager::TakeDelivery(Object& item) {
    // Until the order has been shown, products are left on the counter for OrderAtCounter to pick
    // up.
    if (!firstInLineOnce || !WantsMore()) return false;
    receptionItemHolder->DeleteItem(item);
    OneFoodTaken(item);
    receptionItemHolder->ArrangeItems();
    return !WantsMore();
}

void CustomerManager::OneFoodTaken(Object& item) {
    Stow(item);
    ui->SetOrder(--currentOrder.countsToTakeMeatInLines, OrderImage());
}

// The size is read before the product is added, so the first lands at level 0 and the third at
// level 2. The carrying animation starts with the first alone.
void CustomerManager::Stow(Object& item) {
    if (foodsBought.empty()) animation->Carrying();
    stack->StackItem(item, Count(foodsBought));
    foodsBought.emplace_back(item);
}

void CustomerManager::PayOntoPile() {
    reception->MoneyArea()->SetMoney(moneyCountToPay, Owner(), 1);
    ui->ClosePaymentUI();
}

}  // namespace spud
