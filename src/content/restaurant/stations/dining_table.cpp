/*
 * Builds one dining table with two facing seats and everything the Table component refers to.
 * AddSeat runs once for each side and fills the lists of seats, plates and dirts together, so one
 * index means the same side in all three: 0 is west and 1 is east. BuildTable then adds the
 * cleaning zone, the sparkle and the pile of tips, and hands the finished table to each of the
 * station's carriers. The messes and the sparkle start out inactive.
 */
#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/restaurant/markers.h"
#include "content/restaurant/money_pile.h"
#include "content/restaurant/stations/stations.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/buyables.h"
#include "idle/customers/table.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// The cloth, the plates and the places on them are stacked from this height in steps of a few
// thousandths, so that no two flat faces coincide.
constexpr float kTopHeight = 0.95f;
constexpr float kTopWidth = 1.75f;
constexpr float kChairOffset = 1.35f;
constexpr float kPlateOffset = 0.44f;

MeshRef RugModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 oval{1, 1, 0.72f};
        m.Add(Disc(2.15f, 24), kMainPaint).Scaled(oval);
        // The trim is scaled by the same oval as the rug, so it follows the edge, and it lies
        // 0.005 higher to stay visible.
        m.Add(Lathe({{1.98f, 0.005f}, {1.88f, 0.005f}}, 24), kCream).Scaled(oval);
    });
}

/// With a checked cloth and both plates.
MeshRef TableModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.5f, 0}, {0.12f, 0.14f}, {0.1f, kTopHeight - 0.1f}}, 8), kDarkSteel);
        m.Add(RoundedBox({kTopWidth, 0.18f, kTopWidth}, 0.07f), kMainPaint).At({0, kTopHeight - 0.1f, 0});
        const float check = (kTopWidth - 0.2f) / 5;
        // Five is odd, so taking every second cell of the 25 gives a checkerboard without a test
        // for each row: 0, 2 and 4 fall in the first row, 6 and 8 in the second. Thirteen cells
        // are painted, the corners among them.
        for (int i = 0; i < 25; i += 2) {
            const int row = i / 5;
            const Vec3 cell{static_cast<float>(i % 5 - 2), 0, static_cast<float>(row - 2)};
            m.Add(Tile(Vec2{check}), kAccentPaint).At(cell * check + kUp * (kTopHeight - 0.004f));
        }
        m.Add(Disc(0.41f, 12), kSteel).At({kPlateOffset, kTopHeight + 0.006f, 0}).MirroredX();
        m.Add(Disc(0.33f, 12), kWhite).At({kPlateOffset, kTopHeight + 0.014f, 0}).MirroredX();
    });
}

/// Faces +z.
MeshRef ChairModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({0.85f, 0.2f, 0.8f}, 0.09f), kMainPaint).At({0, 0.45f, 0});
        m.Add(RoundedBox({0.85f, 0.55f, 0.17f}, 0.08f), kMainPaint).Turned({-8, 0, 0}).At({0, 1, -0.47f});
        m.Add(Box({0.08f, 0.4f, 0.08f}), kAccentPaint).On({0.32f, 0, 0.28f}).MirroredX();
        // The back legs are taller than the front ones, because they run up behind the seat to
        // carry the backrest.
        m.Add(Box({0.08f, 0.85f, 0.08f}), kAccentPaint).On({0.32f, 0, -0.42f}).MirroredX();
    });
}

/// Splashes of sauce and stray fries round a plate.
MeshRef MessModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Disc(0.24f, 7), kFriedSkin).Scaled({1.3f, 1, 0.9f}).At({0.05f, 0, 0.5f});
        m.Add(Disc(0.15f, 6), kFriedSkin).At({0.2f, 0, -0.52f});
        m.Add(Disc(0.08f, 6), kFriedSkin).At({-0.28f, 0, 0.66f});
        m.Add(Box({0.4f, 0.08f, 0.08f}), kYellow).Turned({0, 35, 0}).On({0.1f, 0, -0.66f});
        m.Add(Box({0.34f, 0.08f, 0.08f}), kFried).Turned({0, -50, 0}).On({0.18f, 0, 0.56f});
    });
}

/// `side` is -1 for the west seat and 1 for the east.
void AddSeat(const Station& station, Table& table, float side, const Material& paint) {
    Object& root = station.root;
    // The seat is an object without a mesh, and the visible chair is a separate piece laid over
    // it.
    Object& chair = root.AddChild("Chair", kRight * (side * kChairOffset));
    // The west seat gets a yaw of 90 and the east one -90, which turns +z towards the table in
    // both cases.
    chair.SetLocalEulerAngles({0, -90 * side, 0});
    station.AddPiece("ChairModel", ChairModel(), chair.LocalPosition(), paint)
        .SetLocalRotation(chair.Rotation());
    chair.Add<Chair>();
    const Vec3 place{side * kPlateOffset, kTopHeight + 0.02f, 0};
    // Add to all three lists for each seat, or their indices no longer match.
    table.seats.emplace_back(chair);
    table.plates.emplace_back(root.AddChild("Plate", place));

    Object& mess = AddModel(root, "Mess", MessModel(), place);
    // The mess is modelled for the east side. Half a turn for the west makes local -x point to the
    // middle there too, so the sign's offset of -kPlateOffset cancels the plate's own: 0.44 - 0.44
    // = 0.
    mess.SetLocalEulerAngles({0, side > 0 ? 0.0f : 180.0f, 0});
    mess.Get<MeshRenderer>()->castsShadow = false;
    // Both seats' signs stand over the middle of the table, and so look like one.
    AddIconSign(mess, "CleanMe", {-kPlateOffset, 1.3f, 0}, "broom");
    mess.SetActive(false);
    table.dirts.emplace_back(mess);
}

Object& AddCleaningEffect(Object& root) {
    ParticleSettings sparkle = effects::Sparkle();
    // Together with the inactive object below, this makes switching the object on the thing that
    // starts the sparkle.
    sparkle.playWhenEnabled = true;
    sparkle.box = {kTopWidth, 0.2f, kTopWidth};
    Object& effect = AddEffect(root, "Cleaning", sparkle, kUp * (kTopHeight + 0.3f)).Owner();
    effect.SetActive(false);
    return effect;
}

}  // namespace

void BuildTable(const Station& station, const TableLook& look) {
    Object& root = station.root;
    root.name = "Table";
    // Comes before the seats, which write into it.
    Table& table = root.Add<Table>();
    station.AddPiece("Rug", RugModel(), kUp * 0.03f, {.color = look.rug, .gloss = 0})
        .Get<MeshRenderer>()
        ->castsShadow = false;
    station.AddPiece("Model", TableModel(), Vec3{0}, look.table);
    for (const float side : {-1.0f, 1.0f}) AddSeat(station, table, side, look.chairs);
    // Reaches past both chairs: 2 * 1.35 + 0.7 = 3.4 long and 1.6 deep.
    AddFootprint(root, {2 * kChairOffset + 0.7f, kTopWidth - 0.15f});

    // The rug marks it.
    Object& zone = root.AddChild("CleaningZone");
    zone.tag = Tags::CleanTable;
    // Larger than the footprint, by 0.3 at each end and 0.4 along each side, so there is room to
    // stand inside the zone beside the furniture. Centred at height 1, it reaches from the floor
    // to 2.
    zone.Add<BoxCollider>(Vec3{4, 2, 2.4f}, kUp).AsTrigger();
    table.cleaningVFX = AddCleaningEffect(root);
    table.moneys = AddMoneyPile(root, "Tips", {0, kTopHeight, -0.62f}, station.pad.Owner().name, true);
    for (const Ref<Object>& carrier : station.Carriers()) carrier->Add<BoughtTable>().table = table;
}

}  // namespace spud
