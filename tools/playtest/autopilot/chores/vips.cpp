// Accepting VIPs, and picking up what they drop.

#include "idle/building/money.h"
#include "idle/customers/vip_customer.h"
#include "idle/customers/vip_dialog.h"
#include "idle/customers/vip_spawner.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/chores/chores.h"
#include "playtest/autopilot/menus.h"
#include "shell/game_components.h"

namespace spud::chores {

// StockCounters and TakePayments both depend on this: it makes a low pay desk counter pressing,
// and keeps the autopilot from serving the queue there. A guest that is neither in line nor in the
// GetInShop state does not count.
bool IsVipExpected() {
    using Vip = VIPCustomerManagerForRestaurant;
    const Ref<CustomerManager> guest = Registry().vipCustomerSpawner->currentCustomer;
    if (!guest) return false;
    return guest->AmIWaitingInLine() || guest->Owner().Get<Vip>()->state == Vip::States::GetInShop;
}

void GreetVips(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::VipAcception)) {
        // With no video to be had, it is not worth the walk.
        if (!zone->Get<VipPigRestaurantUI>()->button->interactable) continue;
        const Ref<VIPCustomerFillingCanvas> ring = zone->Get<VIPCustomerFillingCanvas>();
        // The walk only has to open the dialog; once uiOpen is set the errand is over, and
        // AcceptVip presses the button.
        board.Offer({zone, urgency::kFirst, [ring] { return ring->uiOpen; }});
    }
}

void GatherDroppedBills(ErrandBoard& board) {
    for (Object* object : board.Tagged(Tags::Money)) {
        const Ref<Money> bill = object->Get<Money>();
        // Bills in the piles carry the same tag. Only dropped ones are taken here, one errand for
        // each bill, while CollectBills handles whole piles.
        if (!bill || !bill->isDroppedMoney) continue;
        // A disabled collider means that the bill has been picked up. Half a second of standing is
        // allowed before it is given up.
        board.Offer({.place = object,
                     .urgency = urgency::kPressing,
                     .isDone = [touch = object->Get<Collider>()] { return !touch->IsEnabled(); },
                     .patience = 0.5});
    }
}

bool AcceptVip(Finger& finger) {
    const Ref<CustomerManager> vip = Registry().vipCustomerSpawner->currentCustomer;
    // Without a current guest the dialog is null, and the test below returns before anything is
    // read from it.
    const Ref<VipPigRestaurantUI> dialog = vip ? vip->Owner().GetInChildren<VipPigRestaurantUI>() : nullptr;
    if (!dialog || !dialog->ui->IsActive() || !dialog->button->interactable) return false;
    return TapOrWait(finger, dialog->button->Owner());
}

}  // namespace spud::chores
