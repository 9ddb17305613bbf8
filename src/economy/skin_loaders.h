#pragma once

#include <vector>

#include "economy/shop_item_types.h"
#include "platform/render/material.h"

namespace spud {

/// Shows the worn skin's variant whenever it is enabled. Its object carries ItemShopManager::kLoaderTag, and
/// the shop refreshes it by switching its parent off and on.
class ShopItemLoader : public Component {
public:
    std::vector<Ref<Object>> items;  ///< one for each skin of the type
    ShopItemTypes::Types type = ShopItemTypes::Types::Potato;

private:
    void Enabled() override;
};

/// The worn potato skin's material for each cooking state. "Shell" is the peel, "chop" is cut.
class ShopItemMaterialLoader : public Component {
public:
    /// One material for each skin.
    using Materials = std::vector<Material>;

    Materials normalMaterials;
    Materials friedMaterials;
    Materials noShellMaterials;
    Materials noShellFriedMaterials;
    Materials chopShellMaterials;
    Materials chopShellFriedMaterials;
    Materials chopNoShellMaterials;
    Materials chopNoShellFriedMaterials;

    const Material& GetNormalMaterial() const { return Worn(normalMaterials); }
    const Material& GetFriedMaterial() const { return Worn(friedMaterials); }
    const Material& GetNoShellMaterial() const { return Worn(noShellMaterials); }
    const Material& GetNoShellFriedMaterial() const { return Worn(noShellFriedMaterials); }
    const Material& GetChopShellMaterial() const { return Worn(chopShellMaterials); }
    const Material& GetChopShellFriedMaterial() const { return Worn(chopShellFriedMaterials); }
    const Material& GetChopNoShellMaterial() const { return Worn(chopNoShellMaterials); }
    const Material& GetChopNoShellFriedMaterial() const { return Worn(chopNoShellFriedMaterials); }

private:
    static const Material& Worn(const Materials& materials);
};

}  // namespace spud
