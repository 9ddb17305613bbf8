/*
 * Buying a counter publishes its queue and cash desk in the shared registry, wakes the spawner
 * that feeds it, and has the item holder check its count. Cashiers and the kitchen worker find the
 * counter through those same entries, which is how they learn that it is open.
 */
#include "idle/production/reception.h"

#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/customers/vip_spawner.h"
#include "idle/production/item_placer.h"
#include "idle/production/restaurant_components.h"
#include "shell/game_components.h"

namespace spud {

namespace {
Ref<Line> QueueOf(const Object& counter) { return counter.Find("Line")->Get<Line>(); }
Ref<Payment> CashDeskOf(const Object& counter) { return counter.Find("Canvas/FilledCanvas")->Get<Payment>(); }
}  // namespace

void ReceptionStartAcceptCustomer::Bought() {
    Registry().payDesk = QueueOf(Owner());
    Registry().payment = CashDeskOf(Owner());
    Registry().customerSpawnerForLine->Owner().SetActive(true);
    // A scene may do without a VIP spawner.
    if (Registry().vipCustomerSpawner) Registry().vipCustomerSpawner->Owner().SetActive(true);
    itemHolder->CheckItemCount();
}

void DriveThruStartAcceptCar::Bought() {
    RestaurantComponents& restaurant = Restaurant();
    restaurant.driveThruLine = QueueOf(Owner());
    restaurant.paymentDriveThru = CashDeskOf(Owner());
    Object& spawner = restaurant.carSpawner->Owner();
    // The spawner gets its queue while the registry already holds it and before the activation
    // below, so it does not start without one.
    spawner.Get<CustomerSpawnerForDriveThru>()->driveThruLine = restaurant.driveThruLine;
    spawner.SetActive(true);
    itemHolder->CheckItemCount();
}

}  // namespace spud
