/*
 * Picks a skin's variant or material by the selected index that the item shop returns; `at` throws
 * when a list is too short for it.
 */
#include "economy/skin_loaders.h"

#include "economy/item_shop_manager.h"
#include "platform/scene/object.h"

namespace spud {

void ShopItemLoader::Enabled() {
    for (const Ref<Object>& variant : items) variant->SetActive(false);
    items.at(ItemShopManager::Instance()->LoadSelectedObjectIndex(type))->SetActive(true);
}

const Material& ShopItemMaterialLoader::Worn(const Materials& materials) {
    return materials.at(ItemShopManager::Instance()->LoadSelectedObjectIndex(ShopItemTypes::Types::Potato));
}

}  // namespace spud
