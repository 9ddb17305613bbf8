#pragma once

#include <string_view>
#include <vector>

#include "economy/shop_item_types.h"
#include "shell/singleton.h"

namespace spud {

/// Which skin of each type is worn, and the potato skin that the skin door lends for one run. It shares its
/// object with the ItemShopMenuManager.
class ItemShopManager : public Singleton<ItemShopManager> {
public:
    static constexpr std::string_view kLoaderTag = "ItemLoaderTag";

    std::vector<Ref<Object>> items;  ///< the skin loaders
    bool rvDoorChangedPotatoType = false;
    int tempPotatoIndex = 0;

    /// Finds the skin loaders anew.
    void Initialize();
    void SaveSelectedObjectIndex(ShopItemTypes::Types type, int index);
    /// Always names an item of that type's section.
    int LoadSelectedObjectIndex(ShopItemTypes::Types type) const;
    void SaveSelectedPotatoIndexByRVDoor(int index);
    void ResetTempPotato();
    /// What one potato of the worn skin earns.
    int SelectedPotatoIncome() const;

private:
    void RefreshLoaders();
};

}  // namespace spud
