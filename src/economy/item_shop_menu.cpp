/*
 * Runs the tabs of the item shop, where each section shows one of its items on the platform. The
 * manager prepares the sections when created and opens the last used one at its start. A section
 * opens by calling back into the manager to close the others and lower their tabs, then shows its
 * own last item. What is stored are positions in the lists, so reordering a list changes what
 * saved values mean.
 */
#include "economy/item_shop_menu.h"

#include "economy/buyable_item.h"
#include "economy/item_shop_manager.h"
#include "platform/core/random.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/widget.h"
#include "shell/lists.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

void SetAnchoredY(Widget& widget, float y) { widget.SetAnchoredPosition({widget.AnchoredPosition().x, y}); }

}  // namespace

// With 5 items a stored 4 is used, while a stored 5 gives 0.
int ItemShopMenu::StoredPosition(std::string_view key) const {
    return Prefs().GetInt(key, 0, 0, Count(items) - 1);
}

void ItemShopMenu::Initialize() {
    sectionButton->onClick.Subscribe(*this, &ItemShopMenu::OpenContent);
    // Kept apart from OpenContent so that only a tap vibrates; OpenLastActiveMenu calls
    // OpenContent directly.
    sectionButton->onClick.Subscribe(*this, &ItemShopMenu::ContentOpeningVibration);
    Prefs().EnsureInt(LastActiveItem(), 0);
}

// Before anything has been selected the position is 0, so the first item raises its event; the
// section therefore needs at least one item.
void ItemShopMenu::Started() { SelectedItem()->selected.Raise(); }

void ItemShopMenu::OpenContent() {
    // Closing and resetting cover this section and its tab too, so both must come before the tab
    // is moved and the content shown.
    menu->CloseAllContents();
    menu->ResetAllButtons();
    menu->SaveLastActiveMenu(*this);
    SetAnchoredY(*sectionButton->Owner().Get<Widget>(), menu->clickedButtonY);
    content->SetActive(true);
    OpenItemInPlatform(*items.at(StoredPosition(LastActiveItem())));
}

void ItemShopMenu::CloseContent() {
    CloseAllItems();
    content->SetActive(false);
}

void ItemShopMenu::ContentOpeningVibration() { Vibrations::Selection(false); }

void ItemShopMenu::OpenItemInPlatform(BuyableItem& item) {
    CloseAllItems();
    SaveLastActiveItem(item);
    item.OpenObject();
}

void ItemShopMenu::CloseAllItems() {
    for (const Ref<BuyableItem>& item : items) item->CloseObject();
}

void ItemShopMenu::MakeAllItemsNonSelected() {
    for (const Ref<BuyableItem>& item : items) item->MakeNonSelected();
}

void ItemShopMenu::SaveLastSelectedItem(BuyableItem& item) {
    const int position = IndexOf(items, item);
    Prefs().SetInt(LastSelectedItem(), position);
    // The position is stored twice: the key above serves SelectedItem here, and the manager's own
    // key serves the loaders and the potato income. Writing just one would let the shop and the
    // level disagree.
    shopManager->SaveSelectedObjectIndex(type, position);
}

void ItemShopMenu::SaveLastActiveItem(BuyableItem& item) {
    Prefs().SetInt(LastActiveItem(), IndexOf(items, item));
}

void ItemShopMenuManager::Created() {
    Prefs().EnsureInt(LastActiveMenu, 0);
    for (const Ref<ItemShopMenu>& section : sectionContens) section->Initialize();
}

// Gives an empty reference when no section has the type. ItemShopManager uses the result without a
// test, so each type it asks for needs a section.
Ref<ItemShopMenu> ItemShopMenuManager::Section(ShopItemTypes::Types type) const {
    for (const Ref<ItemShopMenu>& section : sectionContens) {
        if (section->type == type) return section;
    }
    return {};
}

void ItemShopMenuManager::CloseAllContents() {
    for (const Ref<ItemShopMenu>& section : sectionContens) section->CloseContent();
}

void ItemShopMenuManager::ResetAllButtons() {
    for (const Ref<Widget>& tab : sectionButtons) SetAnchoredY(*tab, nonClickedButtonY);
}

void ItemShopMenuManager::SaveLastActiveMenu(ItemShopMenu& section) {
    Prefs().SetInt(LastActiveMenu, IndexOf(sectionContens, section));
}

void ItemShopMenuManager::OpenLastActiveMenu() {
    sectionContens.at(Prefs().GetInt(LastActiveMenu, 0, 0, Count(sectionContens) - 1))->OpenContent();
}

bool ItemShopMenuManager::ThereIsNonBoughtItem() {
    // The list is rebuilt on each call, so items bought since the last one drop out.
    activeItems.clear();
    for (const Ref<ItemShopMenu>& section : sectionContens) {
        for (const Ref<BuyableItem>& item : section->items) {
            const bool forVideos = item->type != BuyableItem::Types::Money;
            if (forVideos && item->state == BuyableItem::States::NonBought) activeItems.push_back(item);
        }
    }
    return !activeItems.empty();
}

Ref<BuyableItem> ItemShopMenuManager::GetRandomItem() const {
    // Draws from what the last ThereIsNonBoughtItem gathered, so call that first. With 3 items the
    // draw is 0, 1 or 2.
    return activeItems.empty() ? nullptr : activeItems[Rng().Int(0, Count(activeItems))];
}

}  // namespace spud
