#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/shop_item_types.h"

namespace spud {

class BuyableItem;
class Button;
class ItemShopManager;
class ItemShopMenuManager;
class Widget;

/// One section of the item shop.
class ItemShopMenu : public Component {
public:
    Ref<Button> sectionButton;  ///< its tab
    Ref<Object> content;
    Ref<ItemShopMenuManager> menu;
    Ref<ItemShopManager> shopManager;
    ShopItemTypes::Types type = ShopItemTypes::Types::Potato;
    /// In the order of their `index`, of the loaders' variants and of the material lists.
    std::vector<Ref<BuyableItem>> items;

    /// The keys of the item last shown on the platform, and of the one last selected.
    std::string LastActiveItem() const { return "Active" + ShopItemTypes::NameOf(type) + "Item"; }
    std::string LastSelectedItem() const { return "Selected" + ShopItemTypes::NameOf(type) + "Item"; }
    /// The position in `items` stored under a key; 0 when it names none.
    int StoredPosition(std::string_view key) const;
    Ref<BuyableItem> SelectedItem() const { return items.at(StoredPosition(LastSelectedItem())); }

    void Initialize();
    void OpenContent();
    void CloseContent();
    void ContentOpeningVibration();
    void OpenItemInPlatform(BuyableItem& item);
    void CloseAllItems();
    void MakeAllItemsNonSelected();
    void SaveLastSelectedItem(BuyableItem& item);
    void SaveLastActiveItem(BuyableItem& item);

private:
    void Started() override;
};

/// Holds the sections and remembers which was open last.
class ItemShopMenuManager : public Component {
public:
    static constexpr std::string_view LastActiveMenu = "ActiveMenu";

    std::vector<Ref<ItemShopMenu>> sectionContens;
    std::vector<Ref<Widget>> sectionButtons;
    float nonClickedButtonY = 0;  ///< anchored y of an idle tab
    float clickedButtonY = 0;     ///< and of the open one
    Ref<ItemShopMenu> potatoItemsMenu;
    std::vector<Ref<BuyableItem>> activeItems;

    Ref<ItemShopMenu> Section(ShopItemTypes::Types type) const;
    void CloseAllContents();
    void ResetAllButtons();
    void SaveLastActiveMenu(ItemShopMenu& section);
    void OpenLastActiveMenu();
    /// Gathers in activeItems all that can still be won by video, and says whether there is any.
    bool ThereIsNonBoughtItem();
    /// One of activeItems.
    Ref<BuyableItem> GetRandomItem() const;

private:
    void Created() override;
    void Started() override { OpenLastActiveMenu(); }
};

}  // namespace spud
