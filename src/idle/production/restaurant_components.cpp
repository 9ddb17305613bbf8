#include "idle/production/restaurant_components.h"

#include "platform/animation/animator.h"
#include "shell/button_holders.h"

namespace spud {

void RestaurantComponents::ExpandArea(float speed) {
    expandingAnimator->speed = speed;
    expandingAnimator->SetTrigger("Expand");
}

void PotatoRestaurantComponents::Started() {
    // These two belong to the runner's screen, and outlive its scenes.
    if (const auto shop = ShopCanvasComponents::Find()) shop->shopButton->SetActive(false);
    if (const auto idle = IdleCanvasComponents::Find()) idle->idleButton->SetActive(false);
}

}  // namespace spud
