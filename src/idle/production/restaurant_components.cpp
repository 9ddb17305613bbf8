#include "idle/production/restaurant_components.h"

#include <array>

#include "idle/customers/line.h"
#include "idle/production/bucket_machine.h"
#include "platform/animation/animator.h"
#include "shell/button_holders.h"

namespace spud {
namespace {

std::array<Ref<MachineBase>, 3> MachinesOf(const PotatoRestaurantComponents& restaurant) {
    return {restaurant.chickenBucketMachine1, restaurant.chickenBucketMachine2, restaurant.packagingMachine};
}

}  // namespace

void RestaurantComponents::ExpandArea(float speed) {
    expandingAnimator->speed = speed;
    expandingAnimator->SetTrigger("Expand");
}

void PotatoRestaurantComponents::Started() {
    // These two belong to the runner's screen, and outlive its scenes.
    if (const auto shop = ShopCanvasComponents::Find()) shop->shopButton->SetActive(false);
    if (const auto idle = IdleCanvasComponents::Find()) idle->idleButton->SetActive(false);
}

void PotatoRestaurantComponents::CloseAllPointers() {
    if (driveThruLine) driveThruLine->CloseItemPointer();
    for (const Ref<MachineBase>& machine : MachinesOf(*this)) {
        if (machine) machine->CloseItemPointer();
    }
}

void PotatoRestaurantComponents::OpenAllPointers() {
    if (driveThruLine) driveThruLine->CheckCustomerCountForPointer();
    for (const Ref<MachineBase>& machine : MachinesOf(*this)) {
        if (machine) machine->CheckProcessedLimitFullWithUI();
    }
}

}  // namespace spud
