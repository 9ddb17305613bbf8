/*
 * Lends billboards from one lasting pool to the frames in each scene and collects them again. A
 * BillboardPicker keeps the model of its type, waits briefly, then asks the pool to hang a
 * billboard on that model's anchor. An active billboard counts as lent, so Reset frees it by
 * hiding it.
 */
#include "services/billboard_pool.h"

#include "platform/scene/scene_manager.h"
#include "shell/scene_names.h"

namespace spud {
namespace {

/// Seconds. By then the unused models are gone and the scene's BillboardManager has reset the pool.
constexpr float kBorrowDelay = 0.1f;

}  // namespace

void BillboardPool::Started() {
    // Child order becomes slot order, so the children must stand in threes by format.
    for (Object* billboard : Owner().Children()) Ads.emplace_back(billboard);
}

void BillboardPool::Reset() {
    for (const Ref<Object>& billboard : Ads) {
        if (!billboard) continue;
        billboard->SetActive(false);
        billboard->SetParent(Owner());
    }
}

void BillboardPool::SetPos(Object& adsRef, int ebat, int realEbat) {
    // Format 2 starts at slot 2 * 3 = 6; if 6 and 7 are active, slot 8 is lent.
    auto slot = static_cast<size_t>(realEbat != 0 ? realEbat : ebat * kBillboardsPerFormat);
    while (slot < Ads.size() && Ads[slot] && Ads[slot]->IsActiveSelf()) ++slot;
    if (slot >= Ads.size() || !Ads[slot]) return;

    Object& billboard = *Ads[slot];
    billboard.SetActive(true);
    billboard.SetParent(adsRef);
    // The local values are set after the change of parent, so that they count from the anchor.
    billboard.SetLocalPosition(Vec3{0});
    billboard.SetLocalRotation(kNoRotation);
    billboard.SetLocalScale(1);
}

void TakeBillboardsBack() {
    const Ref<BillboardPool> pool = BillboardPool::Instance();
    if (pool && Scenes().ActiveName() != kServicesSceneName) pool->Reset();
}

void BillboardManager::Started() {
    if (const Ref<BillboardPool> pool = BillboardPool::Instance()) pool->Reset();
}

void BillboardPicker::SetType(TransformType value) {
    type = value;
    for (size_t i = 0; i < models.size(); ++i) {
        if (models[i]) models[i]->SetActive(i == static_cast<size_t>(type));
    }
}

void BillboardPicker::Started() {
    ebat = static_cast<int>(type);
    for (size_t i = 0; i < models.size(); ++i) {
        if (i != static_cast<size_t>(type)) Destroy(models[i]);
    }
    CallLater(kBorrowDelay, [this] { Borrow(); });
}

void BillboardPicker::Borrow() {
    const Ref<BillboardPool> pool = BillboardPool::Instance();
    // The models that were not chosen are destroyed by now, which leaves the chosen one as child
    // 0.
    if (pool) pool->SetPos(*Owner().Child(0)->Find("ads"), ebat, 0);
}

}  // namespace spud
