/*
 * Walks to the cash desk once a customer waits there, and shuts the player out of it only on
 * arrival.
 */
#include "idle/staff/cashiers.h"

#include "idle/customers/payment.h"
#include "idle/production/restaurant_components.h"

namespace spud {

void Cashier::Work() {
    // Asked again on each call until the counter has been bought.
    if (!payment) payment = Desk();
    if (state != States::AcceptCustomer || !payment || !payment->CustomerWaitingInReception()) return;

    const Vec3 desk = payment->Owner().Position();
    if (!AmIArrivePosition(desk, 1)) {
        GoToPosition(desk);
        return payment->OpenPaymentForPlayer();
    }
    // Steps onto the spot once; later calls only keep it turned.
    if (!std::exchange(justInPlace, true)) StepOnto(desk);
    RotateToPosition(payment->lookPosition->Position(), rotationSpeed);
    payment->ClosePaymentForPlayer();
}

Ref<Payment> PigRestaurantLineWorker::Desk() const { return Registry().payment; }

Ref<Payment> PigRestaurantDriveThruWorker::Desk() const { return Restaurant().paymentDriveThru; }

}  // namespace spud
