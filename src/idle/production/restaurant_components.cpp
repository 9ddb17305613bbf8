/*
 * Switches the item pointers of the drive-thru queue and the machines together, and starts the
 * expansion animation. The queue is absent until the drive-thru opens and a machine may be missing
 * altogether, so both loops skip what is not there.
 */
#include "idle/production/restaurant_components.h"

#include "idle/customers/line.h"
#include "idle/production/chicken_bucket_machine.h"
#include "platform/animation/animator.h"
#include "shell/button_holders.h"

namespace spud {

void RestaurantComponents::ExpandArea(float speed) {
    // Set ahead of the trigger, so that the expansion plays at this speed from its start.
    expandingAnimator->speed = speed;
    expandingAnimator->SetTrigger("Expand");
}

void PotatoRestaurantComponents::CloseAllPointers() {
    if (driveThruLine) driveThruLine->CloseItemPointer();
    for (const Ref<MachineBase>& machine : Machines()) {
        if (machine) machine->CloseItemPointer();
    }
}

void PotatoRestaurantComponents::OpenAllPointers() {
    // Nothing is shown outright: the queue and each machine run their own check.
    if (driveThruLine) driveThruLine->CheckCustomerCountForPointer();
    for (const Ref<MachineBase>& machine : Machines()) {
        if (machine) machine->CheckProcessedLimitFullWithUI();
    }
}

std::array<Ref<MachineBase>, 3> PotatoRestaurantComponents::Machines() const {
    // Entries may be null, so a caller has to test each one.
    return {chickenBucketMachine1, chickenBucketMachine2, packagingMachine};
}

void PotatoRestaurantComponents::Started() {
    // These two belong to the runner's screen, and outlive its scenes.
    if (const auto shop = ShopCanvasComponents::Find()) shop->shopButton->SetActive(false);
    if (const auto idle = IdleCanvasComponents::Find()) idle->idleButton->SetActive(false);
}

}  // namespace spud
