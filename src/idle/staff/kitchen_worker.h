#pragma once

#include <vector>

#include "idle/staff/worker.h"

namespace spud {

class FillingImageAction;
class MachineBase;

/// The kitchen worker: it fills its hands at a fryer, and takes the load to the counter or to the packaging
/// machine, where it also packs. "Burger" stands for whatever the kitchen makes.
class PigRestaurantPackagingWorker : public Worker {
public:
    enum class States { Wait, StackBurger, AddBurgerToPackaging, Packaging, AddBurgerToReception };

    States state = States::Wait;
    std::vector<Ref<MachineBase>> machines;      ///< the fryers, in order of preference
    std::vector<Ref<Object>> burgerStackPoints;  ///< where to stand at each
    Ref<MachineBase> packagingMachine;
    Ref<FillingImageAction> packaging;  ///< that machine's ring
    Ref<Object> packagingMachineInPoint;
    Ref<Object> packagingPoint;
    Ref<Object> packagingRotationPoint;
    /// It brings no more to a counter, or a packaging machine, on which this many products lie unsold. Nothing
    /// else bounds those columns.
    int stockLimit = 16;

    bool WorksIn(const Collider& zone) const override;

private:
    void StartingToWork() override { DecideState(); }
    void Work() override;

    void DecideState();
    States NextErrand();
    bool SelectIfOneBurgerMachineHasBurger();
    /// False when there is no counter, or it has enough.
    bool ChooseReception();
    bool PackagingWantsMore() const;
    bool HandIsFull() const;

    void StackBurger();
    void AddBurgerToReception();
    void AddBurgerToPackaging();
    void Packaging();

    Ref<Object> burgerStackPoint;
    Ref<Object> receptionStackPoint;
    bool placedInPackaging = false;
};

}  // namespace spud
