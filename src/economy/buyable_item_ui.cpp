/*
 * Switches a shop card from its offer to its owned look, and between its button and its selected
 * mark.
 */
#include "economy/buyable_item_ui.h"

#include "platform/scene/object.h"
#include "platform/ui/controls.h"

namespace spud {

void BuyableItemUI::OnBought() {
    for (const Ref<Object>& part : {ItemWithPrice, ItemWithOneAd, ItemWithMultiAds, loadingCircle}) {
        part->SetActive(false);
    }
    ItemSelect->SetActive(true);
    ShowSelected(false);
    // RefreshBuyButton may have dimmed it; on an owned item it serves to select.
    buyButton->interactable = true;
}

void BuyableItemUI::ShowSelected(bool selected) {
    buyButton->Owner().SetActive(!selected);
    ItemSelected->SetActive(selected);
}

}  // namespace spud
