#include "idle/staff/kitchen_worker.h"

#include "idle/customers/line.h"
#include "idle/player/filling_image_action.h"
#include "idle/player/zone_rule.h"
#include "idle/production/item_placer.h"
#include "idle/production/machine_base.h"
#include "idle/production/reception.h"
#include "idle/staff/worker_companions.h"
#include "idle/tags.h"
#include "platform/core/random.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kRetryTime = 1;   // seconds
constexpr int kWorthPacking = 4;  // buckets

}  // namespace

bool PigRestaurantPackagingWorker::WorksIn(const Collider& zone) const {
    const Object& spot = zone.Owner();
    if (spot.HasTag(Tags::MachineOut)) return Contains(machines, OnGrandparentOf<MachineBase>(zone));
    return spot.HasTag(Tags::MachineIn) || spot.HasTag(Tags::Packaging) ||
           spot.HasTag(Tags::ReceptionItemPlacer);
}

// Deciding

void PigRestaurantPackagingWorker::DecideState() {
    placedInPackaging = false;
    packaging->activeForPlayer = true;
    state = NextErrand();
    if (state == States::Wait) CallLater("DecideState", kRetryTime, [this] { DecideState(); });
}

PigRestaurantPackagingWorker::States PigRestaurantPackagingWorker::NextErrand() {
    if (SelectIfOneBurgerMachineHasBurger() && !HandIsFull()) return States::StackBurger;
    if (stack->HandCount() == 0) return States::Wait;
    if (Rng().Int(0, 2) == 1 && ChooseReception()) return States::AddBurgerToReception;
    return PackagingWantsMore() ? States::AddBurgerToPackaging : States::Wait;
}

bool PigRestaurantPackagingWorker::SelectIfOneBurgerMachineHasBurger() {
    for (int i = 0; i < Count(machines); ++i) {
        if (!machines[i]->ThereAreProcessedItems()) continue;
        burgerStackPoint = burgerStackPoints.at(i);
        return true;
    }
    return false;
}

bool PigRestaurantPackagingWorker::ChooseReception() {
    const Ref<Line> line = Registry().payDesk;
    if (!line || line->Owner().Get<Reception>()->itemHolder->ItemCount() >= stockLimit) return false;
    receptionStackPoint = line->Owner().Parent()->Find("AddItem/ItemPosition");
    return true;
}

bool PigRestaurantPackagingWorker::PackagingWantsMore() const {
    return packaging->Owner().IsActive() && packagingMachine->ProcessedItemCount() < stockLimit;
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
    if (packaging->playerOnFilling || packagingMachine->UnProcessedItemCount() < kWorthPacking)
        return DecideState();
    state = States::Packaging;
}

void PigRestaurantPackagingWorker::Packaging() {
    const Vec3 spot = packagingPoint->Position();
    // Its collider goes off below, so the ring must have been entered by then.
    const bool isOnRing = collision->colliderTouched == packaging->Owner().Get<Collider>();
    if (!isOnRing || !AmIArrivePosition(spot, 1)) return GoToPosition(spot);

    Collider& body = *Owner().Get<Collider>();
    if (!std::exchange(placedInPackaging, true)) {
        body.SetEnabled(false);
        StepOnto(spot);
        collision->animation->PackagingOn();
    }
    RotateToPosition(packagingRotationPoint->Position(), rotationSpeed);
    packaging->activeForPlayer = false;
    if (packagingMachine->ThereAreUnProcessedItems()) return;
    body.SetEnabled(true);
    DecideState();
}

}  // namespace spud
