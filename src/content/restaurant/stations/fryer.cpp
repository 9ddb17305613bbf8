/*
 * Builds the fryer: a vat with two baskets, a shelf in front of it, and the ChickenBucketMachine
 * that works them. The machine gets its timing and limits from the game data, its item from the
 * bucket pool, and four points on the shelf for the finished stacks. Normal and premium models are
 * laid out alike and share one animation controller, so either can stand over the same machine
 * points. AddBuyables comes last, because it passes on the machine's animator and the premium one
 * to the station's carriers.
 */
#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/game_data.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/stations/premium_models.h"
#include "content/restaurant/stations/stations.h"
#include "idle/building/buyables.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/animation/animator.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// Measured from the floor of the vat. As kVat has no height of its own, the same number also
// serves for the effects, which are placed from the station's root.
constexpr float kOilLevel = 1.62f;
constexpr float kShelfHeight = 0.5f;
constexpr float kColumnStep = 0.8f;
// The vat's front and the shelf's back edge meet at z = -0.6: 0.35 - 0.95 on one side, -1.25 +
// 0.65 on the other. Move the two together.
const Vec3 kVat{0, 0, 0.35f};
const Vec3 kShelf{0, 0, -1.25f};

MeshRef VatModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({3.3f, 1.5f, 1.9f}, 0.16f, 2), kMainPaint).ShadedBelow().On({0, 0, 0});
        m.Add(RoundedBox({3.44f, 0.24f, 0.26f}, 0.08f), kSteel).At({0, 1.6f, 0.88f}).MirroredZ();
        m.Add(RoundedBox({0.26f, 0.24f, 1.9f}, 0.08f), kSteel).At({1.59f, 1.6f, 0}).MirroredX();
        // The oil lies between the rims, whose upper faces are at 1.72. Its color is chosen by
        // position, orange towards the back and kOil towards the front.
        m.Add(Tile({3, 1.6f}), kOrange)
            .Painted([](Vec3 p) { return p.z > 0 ? kOrange : kOil; })
            .At({0, kOilLevel, 0});

        // The back panel, with its dials and lamps.
        m.Add(RoundedBox({3.3f, 1.25f, 0.4f}, 0.14f, 2), kAccentPaint).On({0, 1.55f, 0.95f});
        m.Add(RoundedBox({3.44f, 0.26f, 0.56f}, 0.1f), kMainPaint).At({0, 2.82f, 0.93f});
        m.Add(Cylinder(0.3f, 0.1f), kDarkSteel).Turned({90, 0, 0}).At({0, 2.25f, 0.72f});
        m.Add(Disc(0.23f, 12), kWhite).Turned({-90, 0, 0}).At({0, 2.25f, 0.66f});
        m.Add(Quad({0.05f, 0.22f}), kRed).Turned({0, 0, -40}).At({0.05f, 2.31f, 0.65f});
        m.Add(Sphere(0.12f, 6), kGreen).At({-1.2f, 2.3f, 0.74f});
        m.Add(Sphere(0.12f, 6), kAmber).At({-0.8f, 2.3f, 0.74f});
        m.Add(Cylinder(0.13f, 0.14f, 0, 8), kInk)
            .Turned({90, 0, 0})
            .At({0.8f, 2.3f, 0.7f})
            .Repeated(2, {0.42f, 0, 0});
        m.Add(Quad({2.9f, 0.16f}), kAccentPaint).At({0, 1.25f, -0.96f});
    });
}

MeshRef BasketModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Turned about the axis in only four steps, the outline gives a square basket. The radii
        // therefore run to the corners, and the turn of 45 degrees below sets the sides parallel
        // to the vat.
        const Mesh basket = Lathe({{0, 0},
                                   {0.62f, 0, Corner::Hard},
                                   {0.76f, 0.4f, Corner::Hard},
                                   {0.68f, 0.4f, Corner::Hard},
                                   {0.6f, 0.2f}},
                                  4);
        m.Add(basket, kDarkSteel).Banded(kSteel, kUp, 0.1f).Faceted().Turned({0, 45, 0});
        m.Add(Tile({0.9f, 0.9f}), kFried.Shaded(0.85f)).At({0, 0.24f, 0});
        // Three rows of three fries, scattered by sums on the index, so the mesh comes out the
        // same each time. Fry 5 is in row 1 and column 2, at x = 0.24 and z = 0, with a tilt of 9
        // - 14 = -5 and a turn of 335 degrees.
        for (int i = 0; i < 9; ++i) {
            const int row = i / 3;
            const Vec3 place{static_cast<float>(i % 3 - 1) * 0.24f, 0.34f, static_cast<float>(row - 1) * 0.22f};
            m.Add(Box({0.11f, 0.11f, 0.5f}), i % 2 == 0 ? kYellow : kFried)
                .Turned({static_cast<float>(i % 4) * 9 - 14, static_cast<float>(i * 67), 0})
                .At(place);
        }
        m.Add(Tube({{0, 0.38f, -0.5f}, {0, 0.56f, -0.72f}}, 0.04f, 4), kSteel);
        m.Add(Capsule(0.09f, 0.5f, 6), kInk).Turned({90, 0, 0}).At({0, 0.57f, -0.9f});
    });
}

MeshRef ShelfModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({3.3f, kShelfHeight - 0.1f, 1.15f}, 0.08f), kMainPaint).ShadedBelow().On({0, 0, 0});
        m.Add(RoundedBox({3.5f, 0.12f, 1.3f}, 0.05f), kSteel).At({0, kShelfHeight - 0.06f, 0});
        // The four plates lie at x = -1.2, -0.4, 0.4 and 1.2, where AddColumn puts the stacks.
        // Both use kColumnStep, but the count of four and the 1.5 are written out in each.
        m.Add(Disc(0.33f, 10), kDarkSteel)
            .At({-1.5f * kColumnStep, kShelfHeight + 0.01f, 0})
            .Repeated(4, {kColumnStep, 0, 0});
    });
}

SharedController FryerController() {
    // Made on the first call and then shared by all fryers, normal and premium.
    static const SharedController kController = [] {
        Clip frying = Clip::Looping(0.5f);
        // The clip finds the baskets by name, so these names must match the ones in AddBaskets.
        // The two waves run in opposite directions, so one basket rises while the other sinks.
        frying.On("LeftBasket").MoveY(Wave(-0.34f, -0.26f)).TurnZ(Swing(3, 0.25f));
        frying.On("RightBasket").MoveY(Wave(-0.26f, -0.34f)).TurnZ(Swing(-3, 0.25f));
        AnimatorController controller;
        controller.AddState("Resting", {});
        controller.AddState("Frying", frying);
        // The Work flag alone drives both changes, with the same quarter of a second to fade in
        // and out.
        controller.From("Resting", "Frying").If("Work").Fade(0.25f);
        controller.From("Frying", "Resting").Unless("Work").Fade(0.25f);
        return controller.Share();
    }();
    return kController;
}

// The animator goes on the vat itself, because the clip looks for the baskets beneath it.
Animator& AddBaskets(Object& vat) {
    AddModel(vat, "LeftBasket", BasketModel(), {-0.75f, kOilLevel + 0.05f, -0.05f});
    AddModel(vat, "RightBasket", BasketModel(), {0.75f, kOilLevel + 0.05f, -0.05f});
    return vat.Add<Animator>(FryerController());
}

// Uses the same offsets as the normal models, so the stacks, oil and effects fit either look. The
// footprint is left to AddModels, which runs in both cases.
Animator& AddPremiumModels(Object& premium) {
    AddModel(premium, "Shelf", ShelfModel(), kShelf, {.color = kGold, .gloss = 0.8f});
    return AddBaskets(
        AddModel(premium, "Vat", GoldenVatModel(), kVat, {.color = kPurple, .accent = kGold, .gloss = 0.8f}));
}

// The machine's animator must be set before the call, as it is copied from there. The premium
// animator is null when the station has no premium version.
void AddBuyables(const Station& station, ChickenBucketMachine& machine, Ref<Animator> premiumAnimator) {
    for (const Ref<Object>& carrier : station.Carriers()) {
        auto& start = carrier->Add<BoughtChickenBucketMachine>();
        start.machine = machine;
        start.normalAnimator = machine.animator;
        start.vipAnimator = premiumAnimator;
        auto& stock = carrier->Add<BoughtNewMachine>();
        stock.machineBases = {machine};
        stock.spawnInEnter = false;
    }
}

Animator& AddModels(const Station& station) {
    const Material paint{.color = kRed, .accent = kCream, .gloss = 0.55f};
    Object& vat = station.AddPiece("Vat", VatModel(), kVat, paint);
    station.AddPiece("Shelf", ShelfModel(), kShelf, paint);
    // Covers vat and shelf in one: from z = -1.85 to 1.45.
    AddFootprint(station.root, {3.5f, 3.3f}, {0, 0, -0.2f});
    return AddBaskets(vat);
}

Object& AddColumn(Object& root, int column) {
    // Centres four columns on the shelf: column 0 gives -1.5 * 0.8 = -1.2 and column 3 gives 1.2.
    // Valid columns are 0 to 3.
    const float x = (static_cast<float>(column) - 1.5f) * kColumnStep;
    return root.AddChild("Column", kShelf + Vec3{x, kShelfHeight, 0});
}

}  // namespace

ChickenBucketMachine& BuildFryer(const Station& station, const RestaurantParts& parts) {
    Object& root = station.root;
    root.name = "Fryer";
    const ServiceTuning::Fryer& tuning = parts.data.service.fryer;
    auto& machine = root.Add<ChickenBucketMachine>();
    machine.processTime = tuning.processTime;
    machine.minimumProcessTime = tuning.shortestProcessTime;
    // The tuning's limits are converted because the machine keeps them as floating-point numbers.
    machine.limit = static_cast<float>(tuning.limit);
    machine.maximumLimit = static_cast<float>(tuning.highestLimit);
    machine.itemObject = parts.restaurant.potatoBucketPool->poolObject;
    // Must stay ahead of AddBuyables, which reads it.
    machine.animator = AddModels(station);

    machine.lastStackPoint0 = AddColumn(root, 0);
    machine.lastStackPoint1 = AddColumn(root, 1);
    machine.lastStackPoint2 = AddColumn(root, 2);
    machine.lastStackPoint3 = AddColumn(root, 3);
    const Vec3 oil = kVat + kUp * kOilLevel;
    machine.firstPosition = root.AddChild("Spout", oil + kUp * 0.5f);
    // The bubbles' area of 2.8 by 1.3 is kept smaller than the oil's 3 by 1.6, so that none come
    // up through the rim.
    machine.particleSystems = {AddEffect(root, "Bubbles", effects::OilBubbles({2.8f, 1.3f}), oil),
                               AddEffect(root, "Steam", effects::Steam(), oil + kUp * 0.3f)};
    machine.fullCanvas = AddFullSign(root, kShelf + kUp * 2.3f);
    station.PopsIn(
        AddFloorZone(root, "Canvas", "FryerOut", Tags::MachineOut, kFryerZoneOffset, {"fries", kOrange})
            .canvas);

    // The premium models are built only if the station has a place for them; otherwise the
    // carriers get a null animator.
    AddBuyables(station, machine, station.premium ? &AddPremiumModels(*station.premium) : nullptr);
    return machine;
}

}  // namespace spud
