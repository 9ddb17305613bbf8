// Taking the pickup that is free. The offer of any other is closed like every unwanted panel.

#include "idle/player/idle_character_collision.h"
#include "idle/tags.h"
#include "meta/rv.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/menus.h"
#include "shell/game_components.h"

namespace spud::chores {

void FetchFreePickup(ErrandBoard& board) {
    for (Object* pickup : board.Tagged(Tags::RV))
        board.Offer({pickup, urgency::kFirst, [offer = RV::Of(*pickup)] { return !offer->IsFree(); }});
}

bool TakeFreePickup(Finger& finger) {
    const Ref<RV> offer = Registry().playerCollision->currentRV;
    if (!offer || !offer->IsFree() || !offer->canvas->IsActive()) return false;
    // While the card is still popping up, it waits: a later handler would close it.
    if (offer->canvas->LocalScale().x != 1) {
        finger.Rest();
        return true;
    }
    // Under another window it cannot be pressed, and that window has to go first.
    return TryTap(finger, offer->adBtn->Owner());
}

}  // namespace spud::chores
