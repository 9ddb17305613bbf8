/*
 * Applies one level's effect to a machine or a worker: a shorter time, a faster motion, or a
 * larger limit or stack. Each call moves the value one step from where it stands now, so repeated
 * calls add up until the bound is reached.
 */
#include "idle/building/upgradeables.h"

#include "idle/production/chicken_bucket_machine.h"
#include "idle/staff/worker.h"
#include "idle/staff/worker_companions.h"
#include "platform/animation/animator.h"

namespace spud {
namespace {

constexpr float kTimeStep = 0.2f;   // seconds
constexpr float kSpeedStep = 0.5f;  // metres a second
constexpr float kAnimatorStep = 0.125f;
constexpr float kTopAnimatorSpeed = 2;

void Shorten(float& seconds, float least) {
    // Rounding must not leave a time a hair above its bound, for one more level to be sold on.
    constexpr float kHair = 1e-4f;
    // With a bound of 1, a time of 1.4 goes to 1.2 and then to exactly 1, where it stays.
    seconds = seconds - kTimeStep > least + kHair ? seconds - kTimeStep : least;
}

template <class Number>
void AddOneBelow(Number& count, float most) {
    if (static_cast<float>(count) < most) ++count;
}

}  // namespace

void UpgradeableMachineSpeed::Upgrade() { Shorten(machine->processTime, machine->minimumProcessTime); }

void UpgradeableChickenBucketMachineAnimatorSpeed::Upgrade() {
    float& speed = machine->animator->speed;
    // The test for the bound can be exact, because Shorten assigns the bound itself at the end.
    // From then on the motion runs at its top speed, whatever the steps had added up to.
    speed = machine->processTime > machine->minimumProcessTime ? speed + kAnimatorStep : kTopAnimatorSpeed;
}

void UpgradeableMachineLimit::Upgrade() {
    AddOneBelow(machine->limit, machine->maximumLimit);
    machine->CheckForWorkAfterUpgrade();
}

void UpgradeableWorkerFillingImageSpeed::Upgrade() {
    Shorten(worker->collision->fillingTimeInSeconds, worker->minimumFillingImageTime);
}

void UpgradeableWorkerSpeed::Upgrade() {
    worker->IncreaseSpeed(kSpeedStep);
    // A step may overshoot, so the sum is cut back to the maximum afterwards.
    worker->SetSpeed(std::min(worker->Speed(), worker->maximumSpeed));
}

void UpgradeableWorkerStack::Upgrade() {
    LogInfo("upgrade");
    if (backStack) AddOneBelow(worker->stack->maxObjectCountInBack, worker->maximumBackStack);
    if (handStack) AddOneBelow(worker->stack->maxObjectCountInHand, worker->maximumHandStack);
}

}  // namespace spud
