/*
 * Shows one of four models under "_Holder" and paints them from the worn skin. The type, the child
 * index and the material order share one numbering. SetOtherMaterials has to fill the run's
 * PotatoMats before FryPotato reads it, whereas ChangeMaterialInMiddleOfThePlatform takes the
 * materials straight from the skin.
 */
#include "economy/item_shop_manager.h"
#include "economy/skin_loaders.h"
#include "platform/animation/animator.h"
#include "platform/animation/spin.h"
#include "platform/render/mesh_renderer.h"
#include "runner/potato.h"
#include "runner/run_manager.h"

namespace spud {
namespace {

constexpr int kModelCount = 4;

/// For each model its raw material and then its fried one, which is also the order of PotatoMats.
std::vector<Material> MaterialsOf(const ShopItemMaterialLoader& skin) {
    // Model m has its raw material at 2m and its fried one at 2m + 1, so the cut and peeled model
    // 3 uses entries 6 and 7.
    return {skin.GetNormalMaterial(),       skin.GetFriedMaterial(),           skin.GetNoShellMaterial(),
            skin.GetNoShellFriedMaterial(), skin.GetChopShellMaterial(),       skin.GetChopShellFriedMaterial(),
            skin.GetChopNoShellMaterial(),  skin.GetChopNoShellFriedMaterial()};
}

}  // namespace

void PotatoX::Enabled() {
    const ShopItemMaterialLoader& skin = *Owner().Get<ShopItemMaterialLoader>();
    Paint(0, skin.GetNormalMaterial());
    MoneyIncomePerPotato = ItemShopManager::Instance()->SelectedPotatoIncome();
}

Ref<Object> PotatoX::Model(int index) const { return Owner().Find("_Holder")->Child(index); }

void PotatoX::Paint(int model, const Material& material) {
    Model(model)->ForEachInTree([&](const Object& piece) {
        if (const auto renderer = piece.Get<MeshRenderer>()) renderer->material = material;
    });
}

void PotatoX::SetActivateOfChilds(bool active) {
    for (int model = 0; model < kModelCount; ++model) Model(model)->SetActive(active);
}

void PotatoX::SetPotatoType(PotatoType type) {
    if (type == TypeOfPotato) return;
    TypeOfPotato = type;
    SetActivateOfChilds(false);
    // The enum value is the child index, so reordering PotatoType or the children of "_Holder"
    // breaks this.
    Model(static_cast<int>(type))->SetActive(true);
}

void PotatoX::SetRotateScriptInChilds(bool enb) {
    if (!GManager::Instance()->isGameStarted) return;
    // The whole models must carry a Spin and the cut ones an Animator, on the model's root.
    for (const int whole : {0, 1}) Model(whole)->Get<Spin>()->SetEnabled(enb);
    for (const int cut : {2, 3}) Model(cut)->Get<Animator>()->SetEnabled(enb);
}

void PotatoX::FryPotato(bool fry) {
    Paint(0, Owner().Get<ShopItemMaterialLoader>()->GetFriedMaterial());
    const std::vector<Material>& materials = GManager::Instance()->PotatoMats;
    // Model 2 takes entry 5 when fried and 4 when raw. at() throws if the list is too short.
    for (int model = 1; model < kModelCount; ++model) Paint(model, materials.at(2 * model + (fry ? 1 : 0)));
}

void PotatoX::SetOtherMaterials() {
    GManager::Instance()->PotatoMats = MaterialsOf(*Owner().Get<ShopItemMaterialLoader>());
}

void PotatoX::ChangeMaterialInMiddleOfThePlatform() {
    const std::vector<Material> materials = MaterialsOf(*Owner().Get<ShopItemMaterialLoader>());
    for (int model = 0; model < kModelCount; ++model)
        Paint(model, materials[2 * model + (PisirildiMi ? 1 : 0)]);
}

}  // namespace spud
