/*
 * Keeps the chosen skin of each type and makes the level's skin loaders follow a change. Choices
 * from the shop are stored, while the door's potato skin lives only in memory and takes precedence
 * until it is reset. Both kinds of change end in RefreshLoaders.
 */
#include "economy/item_shop_manager.h"

#include "economy/buyable_item.h"
#include "economy/item_shop_menu.h"
#include "platform/scene/world.h"
#include "platform/storage/store.h"

namespace spud {
namespace {

std::string SelectedKey(ShopItemTypes::Types type) { return ShopItemTypes::NameOf(type) + "_SelectedItem"; }

}  // namespace

void ItemShopManager::Initialize() { items = FindAllByTag(kLoaderTag); }

void ItemShopManager::SaveSelectedObjectIndex(ShopItemTypes::Types type, int index) {
    Prefs().SetInt(SelectedKey(type), index);
    RefreshLoaders();
}

int ItemShopManager::LoadSelectedObjectIndex(ShopItemTypes::Types type) const {
    if (type == ShopItemTypes::Types::Potato && rvDoorChangedPotatoType) return tempPotatoIndex;
    return Owner().Get<ItemShopMenuManager>()->Section(type)->StoredPosition(SelectedKey(type));
}

void ItemShopManager::SaveSelectedPotatoIndexByRVDoor(int index) {
    rvDoorChangedPotatoType = true;
    tempPotatoIndex = index;
    RefreshLoaders();
}

// Does not refresh the loaders; it only lets later reads fall back to the stored potato skin.
void ItemShopManager::ResetTempPotato() {
    rvDoorChangedPotatoType = false;
    tempPotatoIndex = 0;
}

int ItemShopManager::SelectedPotatoIncome() const {
    const ItemShopMenu& potatoes = *Owner().Get<ItemShopMenuManager>()->potatoItemsMenu;
    // The index comes from LoadSelectedObjectIndex, so a skin lent by the door also sets the
    // income.
    const Ref<BuyableItem> worn = potatoes.items.at(LoadSelectedObjectIndex(ShopItemTypes::Types::Potato));
    return worn->Owner().Get<BuyablePotatoValues>()->income;
}

void ItemShopManager::RefreshLoaders() {
    // The shop outlives the levels, so a list from earlier would name another level's loaders.
    Initialize();
    for (const Ref<Object>& loader : items) {
        // Switching the parent off and on enables the loader anew.
        loader->Parent()->SetActive(false);
        loader->Parent()->SetActive(true);
    }
}

}  // namespace spud
