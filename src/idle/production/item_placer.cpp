/*
 * Moves a carried item onto the counter in two stages: TakeItem frees it from the player's stack
 * and starts a jump, and Land lists it when the jump ends. Until then the item is in neither list,
 * so customers and ItemCount see landed items only. Every change to the list ends by setting the
 * empty sign to match.
 */
#include "idle/production/item_placer.h"

#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/production/item_moves.h"
#include "meta/onboarding_point.h"
#include "platform/tween/tween.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {

void ItemPlacer::TakeItem(Ref<Object> item, bool isAI) {
    if (item && !isAI) PlayLibraryEffect(&Sounds::stack);
}

void ItemPlacer::InformCustomerIfThereIsOne(Object& item) {
    if (const Ref<Object> head = line->FirstCustomer())
        head->Get<CustomerManager>()->PlayerAddedItemToReception(item);
}

void ReceptionItemHolder::TakeItem(Ref<Object> item, bool isAI) {
    if (!item) return;
    ItemPlacer::TakeItem(item, isAI);
    TellOnboarding(addingOnboardingpoint);
    ReleaseFromPlayer(*item);
    Vibrations::Medium(isAI);
    // Hidden by hand, since the list may still be empty while the item is in the air.
    zeroFoodSign->SetActive(false);

    Tween::Rotate(*item, {0, 180, 0}, 0.25f);
    // The target counts landed items only, so with two on the counter, two items in flight both
    // aim at level 2. Land then rearranges the column, which puts them at levels 2 and 3.
    Tween::Jump(*item, PlaceInColumn(*itemPoint, ItemCount()), 1, 1, 0.3f)
        .SetOwner(*this)
        .OnComplete([this, item] { Land(*item); });
}

// The item is listed before the customer hears of it, so that it can be taken straight away. The
// sign is set last, to show what is left after that.
void ReceptionItemHolder::Land(Object& item) {
    items.emplace_back(item);
    ArrangeItems();
    InformCustomerIfThereIsOne(item);
    CheckItemCount();
}

Ref<Object> ReceptionItemHolder::GetItem() {
    const Ref<Object> item = TakeTop(items);
    CheckItemCount();
    return item;
}

void ReceptionItemHolder::DeleteItem(Object& item) {
    Remove(items, item);
    CheckItemCount();
}

void ReceptionItemHolder::ArrangeItems() { ArrangeColumn(items, *itemPoint, kArrangeTime); }

void ReceptionItemHolder::CheckItemCount() { zeroFoodSign->SetActive(items.empty()); }

}  // namespace spud
