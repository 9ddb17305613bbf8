#pragma once

#include <array>
#include <string>
#include <vector>

#include "content/art/potato_models.h"
#include "economy/shop_item_types.h"

namespace spud {

enum class PotatoHat { None, Bow, Cowboy, Wizard, Halo, Crown };

/// What the shop asks for an item: money, videos, or nothing for the first of a section.
struct ShopOffer {
    std::string name;
    int price = 0;
    int videos = 0;
};

struct PotatoSkin {
    int income = 1;  ///< money for each potato at the finish
    PotatoColors colors;
    PotatoHat hat = PotatoHat::None;
};

/// The contents of assets/shop.toml.
struct ShopCatalog {
    std::array<std::vector<ShopOffer>, 5> sections;  ///< in the order of ShopItemTypes::Types
    std::vector<PotatoSkin> potatoes;                ///< in the order of their offers

    const std::vector<ShopOffer>& Offers(ShopItemTypes::Types type) const {
        return sections.at(static_cast<size_t>(type));
    }

    static ShopCatalog Load();
};

}  // namespace spud
