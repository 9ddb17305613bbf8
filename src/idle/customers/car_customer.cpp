/*
 * Runs a drive-thru customer from the queue to the exit. Started ties it to the car spawner, line
 * and payment point, then Update waits in line or drives out, depending on the state. An order is
 * complete either when CheckFoods finds it so or when an item is delivered, and both ways open the
 * payment display. PayMoney then settles up and switches the state to Leave.
 */
#include "idle/customers/car_customer.h"

#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/table.h"
#include "idle/production/restaurant_components.h"
#include "meta/missions.h"

namespace spud {

void CustomerManagerForCar::Started() {
    CustomerManager::Started();
    customerSpawnerForLine = Restaurant().carSpawner;
    leavingPoint = customerSpawnerForLine->LeavingPoint();
    payment = Restaurant().paymentDriveThru;
    DrawOrder(Restaurant().driveThruLine);
    JoinQueue();
    state = States::Line;
}

void CustomerManagerForCar::Update() {
    if (state == States::Line) {
        WaitInLine();
    } else if (state == States::Leave) {
        WalkOut();
    }
}

void CustomerManagerForCar::WaitInLine() {
    // Taken before WalkToSlot, so a change made by that call counts from the next frame.
    const bool arrivedBefore = amIWaitingInLine;
    if (!WalkToSlot()) return;
    const bool second = arrivedBefore && receptionLine->SecondCustomer() == Owner();
    // A car with nobody in front turns to the counter as soon as it is at its slot; the second in
    // line must have been waiting before this frame as well.
    if (second || !CustomerInFrontInLine()) TurnTo(*receptionPoint);
    if (!WaitsBehindSomeone()) CheckFoods();
}

void CustomerManagerForCar::CheckFoods() {
    if (OrderAtCounter()) AskToPay();
    ui->PaymentImageFillAmount(payment->FillAmount());
}

void CustomerManagerForCar::PlayerAddedItemToReception(Object& item) {
    if (TakeDelivery(item)) AskToPay();
}

void CustomerManagerForCar::Stow(Object& item) {
    // Listed before it is sent back, because PayMoney reports the length of this list as the
    // number of packages sold.
    foodsBought.emplace_back(item);
    SendFoodBack(item);
}

void CustomerManagerForCar::AskToPay() {
    ui->OpenPaymentUI();
    payment->OpenUI();
}

void CustomerManagerForCar::PayMoney() {
    PayOntoPile();
    ReportTask(Missions::SellPackage, static_cast<float>(foodsBought.size()));
    SetLeave();
}

void CustomerManagerForCar::SetLeave() {
    // Each car that leaves calls for its replacement, which keeps the queue supplied.
    customerSpawnerForLine->SpawnNewCustomer();
    state = States::Leave;
}

void CustomerManagerForChickenCar::Started() {
    CustomerManagerForCar::Started();
    // Follows the base's Started, so this amount is the one that stands.
    moneyCountToPay = Restaurant().customerMoneyCount;
}

bool CustomerManagerForChickenCar::IsThereEmptyTable() {
    return Restaurant().tableManager->ThereIsEmptyTable();
}

Sprite CustomerManagerForChickenCar::PackageImage() { return Restaurant().packageImage; }

}  // namespace spud
