#pragma once

#include <vector>

#include "idle/staff/worker.h"

namespace spud {

class FillingImageAction;
class Line;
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
    /// The counters that it supplies, and where to stand at each; looked up anew at every decision.
    std::vector<Ref<Line>> lines;
    std::vector<Ref<Object>> receptionStackPoints;
    /// It brings no more to the counter, or to the packaging machine, on which this many products lie unsold.
    /// Nothing else bounds those columns, and with every table dirty they would grow for as long as it works.
    int stockLimit = 16;

private:
    void StartingToWork() override { DecideState(); }
    void Work() override;

    void DecideState();
    void CheckLines();
    bool SelectIfOneBurgerMachineHasBurger();
    /// A counter with customers, or else any.
    void ChooseReception();
    bool CounterIsStocked() const;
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
