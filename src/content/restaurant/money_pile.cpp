/*
 * Builds bills and the objects that hold them. Piles and heaps make all their bills at once,
 * switched off, and list them from the bottom layer up, so that showing them in that order stacks
 * them. MakeBill also serves the dropped bill, while the bill tossed in a payment's burst is an
 * animated model with neither trigger nor Money.
 */
#include "content/restaurant/money_pile.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "idle/building/pickups.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

const Vec3 kBillSize{0.84f, 0.2f, 0.52f};
/// Wide, so that the player need not stand on the bill, and deep, so that one on a table is within reach.
const Vec3 kReach{1.8f, 2, 1.8f};
constexpr float kTipScale = 0.64f;
constexpr int kTipSlots = 6;

/// A wad with a paper band.
MeshRef BillModel() {
    return CachedMesh([](MeshBuilder& m) {
        const float top = kBillSize.y / 2;
        m.Add(Box(kBillSize), kGreen.Shaded(0.88f)).ShadedBelow(0.7f);
        // The tile lies 0.004 above the box so that the two faces do not flicker. The band stands
        // 0.01 proud of the box and so still covers the tile.
        m.Add(Tile({kBillSize.x - 0.1f, kBillSize.z - 0.1f}), Mix(kGreen, kMint, 0.45f))
            .At({0, top + 0.004f, 0});
        m.Add(Box({0.17f, kBillSize.y + 0.02f, kBillSize.z + 0.02f}), kCream).ShadedBelow(0.8f);
    });
}

Money& MakeBill(Object& bill) {
    bill.tag = Tags::Money;
    bill.Add<MeshRenderer>(BillModel(), Material{.glow = 0.15f});
    bill.Add<BoxCollider>(kReach).AsTrigger();
    return bill.Add<Money>();
}

/// Four to a layer.
Vec3 SlotOnFloor(int slot) {
    // Slot 5 is in layer 1, row 0, at cell (0.5, 1.5, 0.5), which the spacing of 0.9, 0.22 and 0.6
    // turns into (0.45, 0.33, 0.3). The half in y keeps the lowest layer above the ground.
    const int layer = slot / 4;
    const int row = slot / 2 % 2;
    const Vec3 cell{static_cast<float>(slot % 2) - 0.5f, static_cast<float>(layer) + 0.5f,
                    0.5f - static_cast<float>(row)};
    return cell * (kBillSize + Vec3{0.06f, 0.02f, 0.08f});
}

// A shrunk bill is 0.128 high, so the centres are at 0.064, 0.192 and so on, and the bills touch.
Vec3 SlotOnTable(int slot) { return kUp * (static_cast<float>(slot) + 0.5f) * kBillSize.y * kTipScale; }

void BuildTossedBill(Object& root) {
    // Built on the first call and shared by later bills. The clip finds its target by name, so
    // "Bill" has to match the model added below.
    static const SharedController kToss = [] {
        AnimatorController controller;
        controller.AddState("Toss", Clip::Once(0.65f)
                                        .On("Bill")
                                        .MoveY({{0, 0}, {0.4f, 1.6f, Ease::OutQuad}, {1, -1.2f, Ease::InQuad}})
                                        .MoveZ(Ramp(0, 0.9f))
                                        .Scale({{0, 0.4f}, {0.3f, 1}, {1, 0.3f}}));
        return controller.Share();
    }();
    root.name = "PathMoney";
    AddModel(root, "Bill", BillModel());
    root.Add<Animator>(kToss);
}

}  // namespace

Moneys& AddMoneyPile(Object& parent, std::string name, Vec3 position, std::string savekey, bool small) {
    Object& root = parent.AddChild(std::move(name), position);
    Moneys& pile = root.Add<Moneys>();
    pile.savekey = std::move(savekey);
    // No more slots than come back after a restart, or closing the game would cost money.
    for (int slot = 0; slot < (small ? kTipSlots : Moneys::kMostRestored); ++slot) {
        Object& bill = root.AddChild("Bill", small ? SlotOnTable(slot) : SlotOnFloor(slot));
        // An untidy look that is the same each time: slots 0 to 4 give -2, 0, 2, -1 and 1, times 3
        // degrees, or 9 in a small pile.
        bill.SetLocalEulerAngles({0, static_cast<float>(slot * 7 % 5 - 2) * (small ? 9.0f : 3.0f), 0});
        if (small) bill.SetLocalScale(kTipScale);
        pile.moneysInScene.emplace_back(MakeBill(bill));
        // The bill's scale shrinks its trigger too; 1.8 * 0.64 * 1.9 brings it back to about 2.19
        // across.
        if (small) bill.Get<BoxCollider>()->size *= 1.9f;
        bill.SetActive(false);
    }
    return pile;
}

Moneys& AddMoneyHeap(Object& parent, std::string name, Vec3 position, int bills) {
    Object& root = parent.AddChild(std::move(name), position);
    Moneys& pile = root.Add<Moneys>();
    const Vec3 spacing = kBillSize + Vec3{0.06f, 0.02f, 0.08f};
    const float layers = std::ceil(static_cast<float>(bills) / 9);
    // Every bill reaches over the whole heap, so that one who steps up to it takes it all at once.
    const Vec3 heapReach = kReach + Vec3{2, layers, 2} * spacing;
    for (int slot = 0; slot < bills; ++slot) {
        const int layer = slot / 9;
        const int row = slot / 3 % 3;
        const Vec3 cell{static_cast<float>(slot % 3 - 1), static_cast<float>(layer) + 0.5f,
                        static_cast<float>(1 - row)};
        Object& bill = root.AddChild("Bill", cell * spacing);
        bill.SetLocalEulerAngles({0, static_cast<float>(slot * 7 % 5 - 2) * 3, 0});
        pile.moneysInScene.emplace_back(MakeBill(bill));
        BoxCollider& reach = *bill.Get<BoxCollider>();
        reach.size = heapReach;
        // The centre is in the bill's own axes, so the offset from the bill to the heap's middle
        // is turned back by the bill's rotation. With 18 bills, slot 0 starts from (1, 0.5, -1) *
        // spacing = (0.9, 0.11, -0.6).
        reach.center = glm::inverse(bill.LocalRotation()) * ((Vec3{0, layers / 2, 0} - cell) * spacing);
        bill.SetActive(false);
    }
    return pile;
}

void BuildDroppedBill(Object& root) {
    root.name = "DroppedBill";
    MakeBill(root).isDroppedMoney = true;
}

void BuildMoneyBurst(Object& root) {
    root.name = "MoneyBurst";
    root.AddChild("PathInstantiatePoint", {0, 1.3f, 0});
    root.Add<MoneyInstantiateSystem>().pathMoney = BuildTossedBill;
}

}  // namespace spud
