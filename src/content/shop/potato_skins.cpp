/*
 * Applies the catalog's potato skins, each a pair of colours and perhaps a hat. AddPotatoSkins
 * equips a potato with loaders holding every skin, so that the selected one can be put on later,
 * while AddPotatoLook and PotatoSkinPortrait show one fixed skin as an object or a picture. In the
 * loaders a skin is known by its index in the catalog, so all lists keep that order.
 */
#include "content/shop/potato_skins.h"

#include "content/art/model.h"
#include "content/game_data.h"
#include "content/shop/potato_hats.h"
#include "economy/item_shop_manager.h"
#include "economy/skin_loaders.h"
#include "platform/render/portraits.h"

namespace spud {
namespace {

constexpr Material kHatMaterial{.gloss = 0.35f, .glow = 0.25f};

Object& AddHat(Object& parent, PotatoHat hat) {
    // A skin without a hat still gets an empty object, so that the loader's list has one entry per
    // skin and the indices stay aligned.
    if (hat == PotatoHat::None) return parent.AddChild("Hat");
    return AddModel(parent, "Hat", PotatoHatModel(hat), Vec3{0}, kHatMaterial);
}

void AddMaterialLoader(Object& potato, const std::vector<PotatoSkin>& skins) {
    auto& loader = potato.Add<ShopItemMaterialLoader>();
    for (const PotatoSkin& skin : skins) {
        loader.normalMaterials.push_back(skin.colors.Raw());
        loader.friedMaterials.push_back(skin.colors.Fried());
    }
    // A material holds the colours of both peel and flesh, so one pair serves all four shapes.
    loader.noShellMaterials = loader.chopShellMaterials = loader.chopNoShellMaterials = loader.normalMaterials;
    loader.noShellFriedMaterials = loader.chopShellFriedMaterials = loader.friedMaterials;
    loader.chopNoShellFriedMaterials = loader.friedMaterials;
}

}  // namespace

void AddPotatoSkins(Object& potato, const GameData& data) {
    AddMaterialLoader(potato, data.shop.potatoes);

    // The loader is the potato's own child, so that a refresh enables the whole potato anew; the hats are the
    // holder's, so that they vanish with it.
    Object& loaderObject = potato.AddChild("SkinLoader");
    loaderObject.tag = ItemShopManager::kLoaderTag;
    auto& loader = loaderObject.Add<ShopItemLoader>();
    // The holder and its first model must exist already, since both are used without a check.
    Object& holder = *potato.Find("_Holder");
    for (const PotatoSkin& skin : data.shop.potatoes) {
        Object& hat = AddHat(holder, skin.hat);
        // Sets the rotation in the world and not relative to the holder, so the hat is upright
        // however the potato lies. This is why the potato must have its riding pose before the
        // call.
        hat.SetRotation(kNoRotation);
        // Hats are appended behind the models, so child 0 is still a potato model, and the hat
        // takes its size.
        hat.SetLocalScale(holder.Child(0)->LocalScale());
        hat.SetActive(false);
        // The empty object of a hatless skin has no renderer.
        if (const auto renderer = hat.Get<MeshRenderer>()) renderer->castsShadow = false;
        loader.items.emplace_back(hat);
    }
}

std::vector<Material> DefaultPotatoMats() {
    const Material raw = PotatoColors{}.Raw(), fried = PotatoColors{}.Fried();
    // Raw and fried alternate, one pair for each of the four shapes.
    return {raw, fried, raw, fried, raw, fried, raw, fried};
}

Object& AddPotatoLook(Object& parent, const GameData& data, int skin) {
    // Throws if the skin is not a valid index into the catalog.
    const PotatoSkin& look = data.shop.potatoes.at(skin);
    Object& potato = AddModel(parent, "PotatoLook", WholePotatoModel(), Vec3{0}, look.colors.Raw());
    AddHat(potato, look.hat);
    return potato;
}

Sprite PotatoSkinPortrait(const GameData& data, int skin) {
    const PotatoSkin& look = data.shop.potatoes.at(skin);
    std::vector<ModelPart> parts{{WholePotatoModel(), look.colors.Raw()}};
    if (look.hat != PotatoHat::None) parts.push_back({PotatoHatModel(look.hat), kHatMaterial});
    return PortraitOf("Potato" + std::to_string(skin), std::move(parts), {.viewAngles = {18, 15, -8}});
}

}  // namespace spud
