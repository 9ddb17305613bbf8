#pragma once

#include "idle/staff/worker.h"

namespace spud {

class Payment;

/// Takes over a cash desk. Until it stands there, the player may still serve.
class Cashier : public Worker {
public:
    enum class States { Wait, AcceptCustomer };

    States state = States::Wait;
    Ref<Payment> payment;

protected:
    /// Absent until that counter is open.
    virtual Ref<Payment> Desk() const = 0;

private:
    void StartingToWork() override { state = States::AcceptCustomer; }
    void Work() override;

    bool justInPlace = false;
};

/// At the walk-in counter.
class PigRestaurantLineWorker : public Cashier {
    Ref<Payment> Desk() const override;
};

class PigRestaurantDriveThruWorker : public Cashier {
    Ref<Payment> Desk() const override;
};

}  // namespace spud
