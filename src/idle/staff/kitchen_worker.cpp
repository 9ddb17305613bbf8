/*
 * Runs the worker as a small state machine: DecideState picks an errand, Work carries it on, and
 * the errand calls DecideState again when it is done. What the hands hold and what lies at the
 * machines and the counter settle the choice. If nothing fits, the state stays at Wait and a timer
 * decides again a second later.
 */
#include "idle/staff/kitchen_worker.h"

#include "idle/customers/line.h"
#include "idle/player/filling_image_action.h"
#include "idle/production/item_placer.h"
#include "idle/production/machine_base.h"
#include "idle/production/reception.h"
#include "idle/staff/worker_companions.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kRetryTime = 1;   // seconds
constexpr int kWorthPacking = 4;  // buckets

}  // namespace

// Deciding

void PigRestaurantPackagingWorker::DecideState() {
    CheckLines();
    placedInPackaging = false;
    // Gives the ring back to the player, which Packaging takes away while the worker stands there.
    packaging->activeForPlayer = true;
    state = States::Wait;
    // Fetching comes before delivering, even with half-filled hands. The first test also stores
    // burgerStackPoint, which StackBurger walks to.
    if (SelectIfOneBurgerMachineHasBurger() && !HandIsFull()) {
        state = States::StackBurger;
        return;
    }
    if (stack->HandCount() > 0) {
        // The roll gives 0 or 1, so the counter is considered about half the time. The test for
        // lines must precede CounterIsStocked, which uses the pay desk unchecked. A stocked
        // counter leaves the packaging machine as the other choice.
        if (Rng().Int(0, 2) == 1 && !lines.empty() && !CounterIsStocked()) return ChooseReception();
        if (packaging->Owner().IsActive() && packagingMachine->ProcessedItemCount() < stockLimit) {
            state = States::AddBurgerToPackaging;
            return;
        }
    }
    CallLater("DecideState", kRetryTime, [this] { DecideState(); });
}

void PigRestaurantPackagingWorker::CheckLines() {
    // Both lists are rebuilt together, because ChooseReception uses one index for both.
    lines.clear();
    receptionStackPoints.clear();
    const Ref<Line> line = Registry().payDesk;
    if (!line) return;
    lines.push_back(line);
    receptionStackPoints.emplace_back(line->Owner().Parent()->Find("AddItem/ItemPosition"));
}

bool PigRestaurantPackagingWorker::SelectIfOneBurgerMachineHasBurger() {
    for (int i = 0; i < Count(machines); ++i) {
        if (!machines[i]->ThereAreProcessedItems()) continue;
        // The stand points must match the machines in number and order.
        burgerStackPoint = burgerStackPoints.at(i);
        return true;
    }
    return false;
}

void PigRestaurantPackagingWorker::ChooseReception() {
    bool anyWaiting = false;
    for (int i = 0; i < Count(lines); ++i) {
        // If several queues have customers, the last one found wins.
        if (lines[i]->CustomerCount() == 0) continue;
        receptionStackPoint = receptionStackPoints[i];
        anyWaiting = true;
    }
    if (!anyWaiting) receptionStackPoint = receptionStackPoints[Rng().Int(0, Count(lines))];
    state = States::AddBurgerToReception;
}

bool PigRestaurantPackagingWorker::CounterIsStocked() const {
    return Registry().payDesk->Owner().Get<Reception>()->itemHolder->ItemCount() >= stockLimit;
}

bool PigRestaurantPackagingWorker::HandIsFull() const {
    return stack->HandCount() >= stack->maxObjectCountInHand;
}

// The errands. Each only walks there and waits: the zones do the taking, giving and packing.

void PigRestaurantPackagingWorker::Work() {
    switch (state) {
        case States::Wait:
            return;
        case States::StackBurger:
            return StackBurger();
        case States::AddBurgerToPackaging:
            return AddBurgerToPackaging();
        case States::Packaging:
            return Packaging();
        case States::AddBurgerToReception:
            return AddBurgerToReception();
    }
}

void PigRestaurantPackagingWorker::StackBurger() {
    GoToPosition(burgerStackPoint->Position());
    // Only full hands end this errand, so at an empty fryer the worker stands and waits for more.
    if (HandIsFull()) DecideState();
}

void PigRestaurantPackagingWorker::AddBurgerToReception() {
    GoToPosition(receptionStackPoint->Position());
    if (stack->HandCount() == 0) DecideState();
}

void PigRestaurantPackagingWorker::AddBurgerToPackaging() {
    const Vec3 input = packagingMachineInPoint->Position();
    GoToPosition(input);
    if (!AmIArrivePosition(input, 2) || stack->HandCount() > 0) return;
    // Packing starts with at least four buckets waiting, enough to fill a box, and not while the
    // player is on the ring.
    if (packaging->playerOnFilling || packagingMachine->UnProcessedItemCount() < kWorthPacking)
        return DecideState();
    state = States::Packaging;
}

void PigRestaurantPackagingWorker::Packaging() {
    const Vec3 spot = packagingPoint->Position();
    if (!AmIArrivePosition(spot, 1)) return GoToPosition(spot);

    Collider& body = *Owner().Get<Collider>();
    // Done once per errand, as DecideState clears the flag.
    if (!std::exchange(placedInPackaging, true)) {
        body.SetEnabled(false);
        StepOnto(spot);
        collision->animation->PackagingOn();
    }
    RotateToPosition(packagingRotationPoint->Position(), rotationSpeed);
    packaging->activeForPlayer = false;
    // Stays until the input is empty, even if that takes more than one box.
    if (packagingMachine->ThereAreUnProcessedItems()) return;
    // DecideState does not touch the collider, so it has to be switched on again here before the
    // next errand.
    body.SetEnabled(true);
    DecideState();
}

}  // namespace spud
