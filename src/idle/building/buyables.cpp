/*
 * Puts a pad's purchase to use: machines start or receive items, tables open, and the restaurant
 * grows. Bought handles a purchase restored at scene start and NewBought a fresh one, so one-time
 * effects such as reporting a mission belong in the second alone.
 */
#include "idle/building/buyables.h"

#include "idle/customers/line.h"
#include "idle/customers/table.h"
#include "idle/production/chicken_bucket_machine.h"
#include "idle/production/packaging_machine.h"
#include "idle/production/restaurant_components.h"
#include "meta/missions.h"
#include "platform/animation/animator.h"
#include "shell/game_components.h"

namespace spud {

namespace {
constexpr float kExpansionTime = 2;
constexpr float kSkippingSpeed = 100;  ///< plays an animation too fast to be seen

bool IsShowing(Ref<Animator> animator) { return animator && animator->Owner().IsActive(); }
}  // namespace

// With both models showing the normal one wins; with neither, the machine keeps the animator it
// has. The choice precedes StartWorking so that the machine starts with the right one.
void BoughtChickenBucketMachine::Work() {
    if (IsShowing(normalAnimator)) {
        machine->animator = normalAnimator;
    } else if (IsShowing(vipAnimator)) {
        machine->animator = vipAnimator;
    }
    machine->StartWorking();
}

void BoughtChickenPackagingArea::Bought() { packagingMachine->CheckForZeroItem(); }

void BoughtNewMachine::Bought() {
    for (const Ref<MachineBase>& machine : machineBases)
        spawnInEnter ? machine->FillMachineEnterWithItem() : machine->FillMachineExitWithItem();
}

void BoughtTable::Bought() { table->ActivateTable(); }

void BoughtTable::NewBought() {
    table->ActivateTable();
    ReportTask(Missions::OpenTable);
    // Those who wait for a seat come through the counter queue.
    if (Registry().payDesk) OfferFreeSeat();
}

void ExpandPigRestaurantArea::Bought() { ExpandArea(kSkippingSpeed); }

void ExpandPigRestaurantArea::NewBought() { ExpandArea(1); }

void ExpandPigRestaurantArea::ExpandArea(float animationSpeed) {
    Restaurant().ExpandArea(animationSpeed);
    Run(ShowChildrenOnceExpanded());
}

Sequence ExpandPigRestaurantArea::ShowChildrenOnceExpanded() {
    // The wait is two seconds at either speed, and the children, hidden since Created, stay hidden
    // until it ends.
    co_await Seconds(kExpansionTime);
    ShowChildren(true);
}

void ExpandPigRestaurantArea::ShowChildren(bool shown) {
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i)->SetActive(shown);
}

}  // namespace spud
