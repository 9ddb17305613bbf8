/*
 * Builds the five things bought for looks: drinks machine, jukebox, neon arch, parasols and
 * fountain. Decor::Of turns an item into its icon, its places and a build function, and that
 * function hangs the models, effects and footprints on the station it is given. The model
 * functions take no arguments and go through CachedMesh, so whatever differs between two copies of
 * a mesh has to come from the material or the transform. Pieces, effects and footprints are placed
 * relative to the station, while the spots for the buyer are given in the floor plan's
 * coordinates.
 */
#include "content/restaurant/stations/decor.h"

#include <cmath>

#include "content/art/effects.h"
#include "content/art/model.h"
#include "content/art/potato_models.h"
#include "content/restaurant/floor_plan.h"
#include "content/ui/flourishes.h"
#include "platform/animation/spin.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// Neither material sets a color, because the meshes drawn with them carry fixed colors of their
// own.
const Material kPolished{.gloss = 0.6f};
const Material kLit{.glow = 1};

// Glowing parts need a mesh of their own, since a model has one material and kLit would light up
// the whole body. The object is returned so that the caller can spin, tilt or scale it.
Object& AddLights(Object& parent, std::string name, MeshRef mesh, Vec3 position = Vec3{0}) {
    Object& lights = AddModel(parent, std::move(name), std::move(mesh), position, kLit);
    lights.Get<MeshRenderer>()->castsShadow = false;
    return lights;
}

// The drinks machine. It is low, so as not to hide the kitchen behind it.

MeshRef DrinksStandModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.9f, 0.85f, 0.95f}, 0.1f), kTeal).ShadedBelow().On({0, 0, 0});
        m.Add(RoundedBox({2, 0.12f, 1.05f}, 0.05f), kSteel).At({0, 0.88f, 0});
        m.Add(Quad({1.7f, 0.26f}), kCream).Banded(kPink, {1, 1, 0}, 0.17f).At({0, 0.55f, -0.485f});
        // The cones start where the slush ends: the worktop's upper face is at 0.94 and a cylinder
        // is 0.72 high, which gives 1.66. Cones, taps and cups share the columns x = -0.62, 0 and
        // 0.62 that BuildDrinks steps through.
        m.Add(Cone(0.29f, 0.12f, 0.14f, 0, 8), kSnow).On({-0.62f, 1.66f, 0.14f}).Repeated(3, kRight * 0.62f);
        m.Add(Box({0.1f, 0.1f, 0.22f}), kInk).At({-0.62f, 1.3f, -0.2f}).Repeated(3, kRight * 0.62f);
        m.Add(Cone(0.09f, 0.13f, 0.26f, 0, 6), kWhite).On({-0.62f, 0.94f, -0.34f}).Repeated(3, kRight * 0.62f);
    });
}

MeshRef SlushModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Painted only in the main and accent paint, so the one mesh serves all three flavours.
        m.Add(Cylinder(0.27f, 0.72f, 0, 8), kMainPaint).Banded(kAccentPaint, {0.5f, 1, 0}, 0.2f).On({0, 0, 0});
    });
}

void BuildDrinks(const Station& station) {
    Object& stand = station.AddPiece("Drinks", DrinksStandModel(), Vec3{0}, kPolished);
    float x = -0.62f;
    for (const Color flavour : {kRed, kLime, kGem}) {
        const Material slush{
            .color = flavour, .accent = Mix(flavour, kWhite, 0.45f), .gloss = 0.7f, .glow = 0.4f};
        // The speed depends on x, so the cylinders do not turn in step: about 105 on the left, 130
        // in the middle and 155 on the right.
        AddModel(stand, "Slush", SlushModel(), {x, 0.94f, 0.14f}, slush).Add<Spin>(kUp * (130 + 40 * x));
        x += 0.62f;
    }
    AddFootprint(station.root, {1.9f, 0.95f});
    station.SendBuyerTo(plan::kDrinks - kForward * 1.3f);
}

// The jukebox

MeshRef JukeboxModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.9f, 0.2f, 1}, 0.06f), kInk).On({0, 0, 0});
        m.Add(Box({1.7f, 1.45f, 0.85f}), kDarkRed).On({0, 0.15f, 0});
        // A cylinder lying along z makes the round top. Its radius of 0.85 is half the body's
        // width of 1.7 and its axis is at the body's upper edge, 0.15 + 1.45 = 1.6, so the sides
        // run on without a step.
        m.Add(Cylinder(0.85f, 0.85f, 0, 16), kDarkRed).Turned({90, 0, 0}).At({0, 1.6f, 0});
        // The front of the body is at z = -0.425, so -0.44 keeps the flat disc just clear of it.
        m.Add(Disc(0.56f, 14), kCream).Turned({-90, 0, 0}).At({0, 1.6f, -0.44f});
        m.Add(Quad({0.95f, 0.7f}), kGold).Banded(kInk, kRight, 0.09f).At({0, 0.6f, -0.44f});
        m.Add(RoundedBox({1.2f, 0.18f, 0.3f}, 0.05f), kSteel).At({0, 1.08f, -0.5f});
        m.Add(Tile({0.13f, 0.13f}), kRed).At({-0.4f, 1.18f, -0.54f}).Repeated(5, kRight * 0.2f);
    });
}

MeshRef JukeboxLightsModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Arc(0.82f, 0.13f, 0, 180, 8, 5), kYellow).At({0, 1.6f, -0.42f});
        m.Add(Arc(0.62f, 0.08f, 0, 180, 8, 4), kPink).At({0, 1.6f, -0.48f});
        // The tubes stand on the base at 0.2 and end at 1.6, where the yellow arc of the same
        // radius and thickness takes over. Changing one height means changing the other.
        m.Add(Cylinder(0.13f, 1.4f, 0, 6), kGem)
            .Banded(kLime, kUp, 0.35f)
            .On({0.82f, 0.2f, -0.42f})
            .MirroredX();
    });
}

MeshRef RecordModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Disc(0.4f, 12), kInk).Turned({-90, 0, 0});
        // A plain disc would show no turning; the square label does.
        m.Add(Quad({0.24f, 0.24f}), kOrange).At({0, 0, -0.01f});
    });
}

ParticleSettings Notes() {
    const MeshRef note = CachedMesh([](MeshBuilder& m) {
        m.Add(Ellipsoid({0.5f, 0.38f, 0.25f}, 5), kMainPaint).At({-0.18f, -0.35f, 0});
        m.Add(Extrusion({{-0.04f, -0.35f}, {0.08f, -0.35f}, {0.08f, 0.25f}, {0.42f, 0.15f}, {-0.04f, 0.55f}},
                        0.1f),
              kMainPaint);
    });
    // Each note takes one of the colors through the main paint. With a rate of 1.8 and a lifetime
    // of 1.5 to 2, about three are in the air at once.
    return {.mesh = note,
            .colors = {kPink, kYellow, kGem},
            .glow = 1,
            .rate = 1.8f,
            .loop = true,
            .playWhenEnabled = true,
            .box = {1.4f, 0, 0},
            .cone = 35,
            .speed = {0.7f, 1},
            .lifetime = {1.5f, 2},
            .size = {0.55f, 0.7f}};
}

void BuildJukebox(const Station& station) {
    Object& box = station.AddPiece("Jukebox", JukeboxModel(), Vec3{0}, kPolished);
    AddLights(box, "Lights", JukeboxLightsModel());
    AddLights(box, "Record", RecordModel(), {0, 1.66f, -0.46f}).Add<Spin>(kForward * -200.0f);
    AddEffect(box, "Notes", Notes(), {0, 2.3f, -0.5f});
    AddFootprint(station.root, {1.9f, 1});
}

// The neon arch. It is low and thin, so as not to hide the player who starts behind it.

constexpr float kArchRadius = plan::kDoorWidth / 2 + 1;

MeshRef NeonArchModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The dark tube covers the radii from kArchRadius to kArchRadius + 0.4. The two neon tubes
        // run along its edges and the bulbs sit between them, all shifted forward so that the dark
        // one is behind.
        m.Add(Arc(kArchRadius + 0.2f, 0.2f, 0, 180, 14, 4), kNavy).At({0, 0, 0.12f});
        m.Add(Arc(kArchRadius + 0.36f, 0.09f, 0, 180, 14, 4), Hex(0xFF4FA8)).At({0, 0, -0.08f});
        m.Add(Arc(kArchRadius + 0.02f, 0.09f, 0, 180, 14, 4), Hex(0x5FF2FF)).At({0, 0, -0.08f});
        // Eleven bulbs, 15 degrees apart. Steps 0 and 12 are left out, as they would lie at ground
        // level at the arch's feet.
        for (int i = 1; i < 12; ++i) {
            const float angle = kPi * static_cast<float>(i) / 12;
            const Vec3 out{std::cos(angle), std::sin(angle), 0};
            m.Add(Sphere(0.13f, 4), kYellow).At(out * (kArchRadius + 0.19f) - kForward * 0.18f);
        }
    });
}

/// A carton of fries in glowing tubes, on a dark board.
MeshRef NeonFriesModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(1.05f, 0.12f, 0, 16), kInk).Turned({90, 0, 0}).At({0, 0, 0.1f});
        m.Add(Torus(1.05f, 0.08f, 16, 4), Hex(0xFF4FA8)).Turned({90, 0, 0});
        m.Add(Extrusion({{-0.55f, 0.05f}, {-0.4f, -0.7f}, {0.4f, -0.7f}, {0.55f, 0.05f}, {0, -0.1f}}, 0.14f),
              kRed)
            .Banded(kWhite, kRight, 0.18f)
            .At({0, 0, -0.06f});
        // The fries fan out and get shorter towards the sides: the middle one ends at height 0.8,
        // while the one at x = 0.36 leans out to 0.504 and ends at 0.548.
        for (const float x : {-0.36f, -0.18f, 0.0f, 0.18f, 0.36f})
            m.Add(Tube({{x * 0.9f, -0.1f, 0}, {x * 1.4f, 0.8f - std::abs(x) * 0.7f, 0}}, 0.07f, 4), kYellow);
    });
}

void BuildNeon(const Station& station) {
    Object& arch = station.AddPiece("Neon", NeonArchModel(), kForward * -0.45f, kLit);
    for (const float side : {-1.0f, 1.0f}) {
        // The signs are children of the arch, so moving the arch takes them along. No footprint is
        // added for either.
        Object& sign = AddLights(arch, "Sign", NeonFriesModel(), {side * (kArchRadius + 0.5f), 1.5f, -0.1f});
        sign.SetLocalEulerAngles({20, 0, 0});
        sign.SetLocalScale(0.8f);
        sign.Add<Pulse>(0.04f, 1.2f);
    }
}

// The garden

MeshRef GardenParasolModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(0.36f, 0.12f, 0.2f, 0, 8), kSnow).On({0, 0, 0});
        m.Add(Cylinder(0.06f, 3, 0, 5), kDarkWood).On({0, 0, 0});
        m.Add(Lathe({{1.3f, 2.4f}, {1.34f, 2.62f, Corner::Hard}, {0.8f, 3}, {0, 3.25f}}, 12), kMainPaint)
            .Striped(kCream, 6);
        m.Add(Sphere(0.12f, 5), kGold).At({0, 3.3f, 0});
    });
}

void BuildParasols(const Station& station) {
    constexpr Color kColors[] = {kRed, kBlue, kOrange};
    for (size_t i = 0; i < plan::kParasols.size(); ++i) {
        // The plan's position is made relative to the station, which holds all the parasols of one
        // purchase. The colors repeat after the third.
        const Vec3 place = plan::kParasols[i] - station.root.Position();
        station.AddPiece("Parasol", GardenParasolModel(), place, {.color = kColors[i % std::size(kColors)]});
        // Covers the pole only, not the canopy, which reaches 1.34 out.
        AddFootprint(station.root, Vec2{0.3f}, place);
    }
    station.SendBuyerTo(plan::kParasols[0] + kRight * 1.4f);
}

MeshRef FountainModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Corner hard = Corner::Hard;
        // The outline goes up the outer wall, over the rim and down inside to 0.3. The water at
        // 0.4 is a little wider than the inner wall, 1.22 against 1.2, so no gap shows at its
        // edge; the upper bowl is made the same way.
        m.Add(Lathe({{1.35f, 0}, {1.45f, 0.55f, hard}, {1.2f, 0.55f, hard}, {1.2f, 0.3f}}, 16), kSnow);
        m.Add(Disc(1.22f, 16), kWater).At({0, 0.4f, 0});
        m.Add(Lathe({{0.9f, 0.41f}, {0.8f, 0.41f}}, 16), kGlass);
        m.Add(Lathe({{0.35f, 0.4f}, {0.18f, 0.9f}, {0.75f, 1.3f, hard}, {0.62f, 1.3f}}, 10), kSnow);
        m.Add(Disc(0.64f, 10), kWater).At({0, 1.29f, 0});
        m.Add(Tube(Curve({{0.6f, 1.3f, 0}, {0.88f, 1.2f, 0}, {1, 0.4f, 0}}, 2), 0.055f, 4), kGlass).Around(6);
        m.Add(WholePotatoModel(), kGold, kYellow).Turned({0, 0, 75}).On({0, 1.25f, 0});
    });
}

ParticleSettings Spray() {
    const MeshRef drop = CachedMesh([](MeshBuilder& m) { m.Add(Sphere(0.5f, 4), kMainPaint); });
    // A drop sent straight up at speed 3 rises 9 / 18 = 0.5 and is back at its starting height
    // after 0.67. It lives for at least 0.95, so it is seen falling towards the basin.
    return {.mesh = drop,
            .colors = {kGlass, kWater, kWhite},
            .glow = 0.6f,
            .rate = 30,
            .loop = true,
            .playWhenEnabled = true,
            .cone = 20,
            .speed = {3, 3.8f},
            .gravity = 9,
            .lifetime = {0.95f, 1.1f},
            .size = {0.16f, 0.26f}};
}

void BuildFountain(const Station& station) {
    AddEffect(station.AddPiece("Fountain", FountainModel(), Vec3{0}, kPolished), "Spray", Spray(), kUp * 2.3f);
    AddFootprint(station.root, Vec2{2.4f});
    station.SendBuyerTo(plan::kFountain + kRight * 2.2f);
}

}  // namespace

Decor Decor::Of(PadData::DecorItem item) {
    // The rows must stay in the order of PadData::DecorItem, whose value is the index, and a new
    // item needs a row here. The parasols and the fountain have their pad on the spot where they
    // are built.
    const Decor rows[] = {{"drinks", plan::kDrinksPad, plan::kDrinks, BuildDrinks},
                          {"jukebox", plan::kJukeboxPad, plan::kJukebox, BuildJukebox},
                          {"neon", plan::kNeonPad, plan::kDoor, BuildNeon},
                          {"parasol", plan::kParasols[0], plan::kParasols[0], BuildParasols},
                          {"fountain", plan::kFountain, plan::kFountain, BuildFountain}};
    return rows[static_cast<size_t>(item)];
}

}  // namespace spud
