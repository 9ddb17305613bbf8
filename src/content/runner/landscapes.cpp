/*
 * Builds the look of each theme: sky and light colours, ground, a distant backdrop and a set of
 * dressed plots for both sides of the track. LandscapeOf calls the theme's builder, which passes
 * its colours and backdrop to WithPlots along with one common dressing and several variants. For
 * each variant WithPlots makes a new Plot, runs the common dressing and then the variant on it,
 * and turns the gathered parts into a single mesh. All dressing is written for the right side, and
 * the left is its mirror image. Chance comes from fixed seeds, so a theme looks the same each time
 * it is built.
 */
#include "content/runner/landscapes.h"

#include <cmath>
#include <optional>

#include "content/art/built_props.h"
#include "content/art/nature_props.h"
#include "content/art/palette.h"
#include "content/art/potato_models.h"
#include "platform/core/random.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

/// A piece of land being dressed. Places are (x, z).
class Plot {
public:
    // The numbers are drawn in the order of the calls. One more Plant or Scatter in a dressing
    // therefore changes the size, turn or place of whatever is planted after it in that plot.
    explicit Plot(uint64_t seed) : random(seed) {}

    // Sets the model on the ground just as it is. The part is returned so that the caller can
    // turn, scale or repeat it; use this and not Plant for things that must face a certain way.
    MeshPart& Put(const MeshRef& model, Vec2 at, Color main = kWhite, Color accent = kWhite) {
        return m.Add(model, main, accent).At({at.x, 0, at.y});
    }

    /// Turned and sized by chance, as things that grow are.
    void Plant(const MeshRef& model, std::initializer_list<Vec2> places, Color main, Color accent = kWhite,
               float scale = 1) {
        for (const Vec2 at : places) {
            // A scale of 1.2 ends up between 1.02 and 1.38. Every place takes two draws, first the
            // size and then the turn.
            MeshPart& part = Put(model, at, main, accent).Scaled(scale * random.Float(0.85f, 1.15f));
            part.Turned({0, random.Float(-50, 50), 0});
        }
    }

    /// Spread along the plot, between two distances from the track.
    void Scatter(const MeshRef& model, int count, Vec2 xRange, std::initializer_list<Color> colors,
                 float scale = 1) {
        // The plot is cut into `count` equal slices with one thing in each, so they neither bunch
        // up nor leave a large gap. With 5 things a slice is 4.8 long and the first lands between
        // z = -11.52 and -7.68. The colours are dealt out in turn, so the list must not be empty.
        for (int i = 0; i < count; ++i) {
            const Vec2 at{random.Float(xRange.x, xRange.y),
                          ((i + random.Float(0.1f, 0.9f)) / count - 0.5f) * kPlotLength};
            Plant(model, {at}, colors.begin()[i % colors.size()], kWhite, scale);
        }
    }

    // Flat marks on the ground. Where two overlap they need different layers.

    MeshPart& Pave(Vec2 at, Vec2 size, Color color, int layer = 1) {
        return m.Add(Tile(size), color).At({at.x, kLayerStep * layer, at.y});
    }
    void Patch(Vec2 at, Vec2 size, Color color, int layer = 1) {
        // The disc has a diameter of 1, so `size` is the full width and length of the oval, not
        // its radii.
        m.Add(Disc(0.5f, 16), color).Scaled({size.x, 1, size.y}).At({at.x, kLayerStep * layer, at.y});
    }
    /// From the track out to a wavy edge that joins up from plot to plot.
    void Shore(float edge, float wave, Color color, int layer) {
        // The strip is built straight, 1 wide, and then stretched: x from -0.5..0.5 becomes 0 to
        // the edge at that z. The sine makes one full turn over a plot and is zero at both ends,
        // which is what lets plots meet in any order. An edge of 7.3 with a wave of 0.25 runs
        // between 7.05 and 7.55.
        constexpr int kSteps = 12;
        const auto bend = [=](Vec3 p) {
            return Vec3{(p.x + 0.5f) * (edge + wave * std::sin(p.z / kPlotLength * 2 * kPi)), p.y, p.z};
        };
        const MeshRef strip = BuildMesh([](MeshBuilder& s) {
            // Twelve tiles of 2 give the bend rows of corners to move. A single tile has corners
            // only at the plot's ends, where the wave is zero, and would stay straight.
            constexpr float kStep = kPlotLength / kSteps;
            s.Add(Tile({1, kStep}), kWhite)
                .At({0, 0, (kStep - kPlotLength) / 2})
                .Repeated(kSteps, {0, 0, kStep});
        });
        m.Add(Warped(*strip, bend), color).At({0, kLayerStep * layer, 0});
    }

    MeshBuilder m;

private:
    // High enough to keep overlapping marks from flickering, low enough to look flat: layer 5 is
    // only 0.06 up.
    static constexpr float kLayerStep = 0.012f;

    Random random;
};

using Dress = void (*)(Plot&);

/// Gives the landscape a plot for each of `variants`, all of which start from `common`.
Landscape WithPlots(Landscape land, Dress common, std::initializer_list<Dress> variants) {
    for (const Dress variant : variants) {
        // The seed is the plot's place in the list: 0, 1, 2 and so on. Variants thus differ in
        // their chance as well, and changing their order changes how each one turns out.
        Plot plot(land.plots.size());
        common(plot);
        variant(plot);
        land.plots.push_back(plot.m.Build());
        // The mirror image is made from the finished mesh, so it repeats the same chance and needs
        // no dressing of its own.
        land.mirroredPlots.push_back(BuildMesh([&](MeshBuilder& m) {
            m.Add(land.plots.back()).Scaled({-1, 1, 1});
        }));
    }
    return land;
}

// The far hill stands 14 further along z and is twice as tall, so it shows above the near one.
MeshRef Hills(Color near, Color far) {
    return BuildMesh([=](MeshBuilder& m) {
        m.Add(HillModel(), near).Scaled({15, 7, 14}).At({0, 0, -6});
        m.Add(HillModel(), far).Scaled({17, 14, 15}).At({0, 0, 8});
    });
}

// Farm

void FarmVerge(Plot& p) {
    // Two bands 6 deep, 12 apart, about z = 0 and z = -12. The second reaches 3 beyond the plot
    // and covers the far end of its neighbour, so the stripes run on evenly from plot to plot.
    p.Pave({20, 0}, {40, 6}, kGrass.Shaded(0.95f)).Repeated(2, {0, 0, -12});
    // The common dressing uses layers 1 and 2, so the farm's variants start their own flat marks
    // at 3.
    p.Shore(7.3f, 0.25f, kSand, 2);
    p.Scatter(FlowerModel(), 5, {7.6f, 8.4f}, {kWhite, kPink, kYellow}, 1.2f);
}

void PotatoField(Plot& p) {
    p.Pave({14, 0}, {9.6f, 20}, kSoil, 3);
    // The four ridges stand 2.3 apart from x = 10.5. The tufts and potatoes below use the same
    // start and step to sit on them, so the three must change together.
    p.m.Add(Extrusion({{-0.9f, 0}, {0.9f, 0}, {0, 0.4f}}, 19), Mix(kSoil, kWood, 0.35f))
        .At({10.5f, 0, 0})
        .Repeated(4, {2.3f, 0, 0});
    p.m.Add(TuftModel(), kLime)
        .Scaled(1.3f)
        .At({10.5f, 0.25f, -8.4f})
        .Repeated(8, {0, 0, 2.4f})
        .Repeated(4, {2.3f, 0, 0});
    // Repeats multiply: four along a ridge, then the whole row again on the next ridge and 2.4
    // further on. Starting at -7.2 puts each potato midway between two tufts.
    p.m.Add(Dome(0.4f, 6), Mix(kPotatoSkin, kSand, 0.5f))
        .Scaled({1.3f, 0.9f, 0.9f})
        .At({10.5f, 0.25f, -7.2f})
        .Repeated(4, {0, 0, 4.8f})
        .Repeated(2, {2.3f, 0, 2.4f});
    p.Put(FenceModel(), {8.8f, -10.5f}, kCream).Repeated(7, {0, 0, 3});
    p.Plant(PoplarModel(), {{21, -4}, {21, 4}}, kLeaf, kWhite, 1.2f);
}

void Farmyard(Plot& p) {
    p.Patch({13, -2}, {9, 13}, kSand, 3);
    p.Put(BarnModel(), {13.5f, 3}).Turned({0, 20, 0});
    p.Put(SiloModel(), {18.5f, 5});
    p.Plant(HayBaleModel(), {{10, -4}, {11.6f, -5.5f}, {15, -4}}, kWhite);
    p.Plant(BushModel(), {{9.5f, -10}, {9.5f, 9}}, kLeaf);
    p.Plant(RoundTreeModel(), {{19, -7}}, kLeaf, kWhite, 1.3f);
}

void Orchard(Plot& p) {
    p.Plant(FruitTreeModel(), {{10.5f, -8}, {11, 5}}, kLeaf, kRed, 1.1f);
    p.Plant(FruitTreeModel(), {{13, -2}, {17.5f, -7}}, kLime, kOrange, 1.1f);
    p.Put(HouseModel(), {20, 4}, kCream, kCoral).Scaled(1.2f);
    p.Plant(BushModel(), {{9.3f, -2}, {10, 10}}, kDarkGreen);
}

void MillMeadow(Plot& p) {
    p.Put(WindmillModel(), {14, 6}).Turned({0, 20, 0});
    // Sand, water and leaf lie on rising layers. The water is 1.2 smaller each way, which leaves a
    // sandy rim of 0.6.
    p.Patch({12.5f, -5}, {7.6f, 9}, kSand, 3);
    p.Patch({12.5f, -5}, {6.4f, 7.8f}, kWater, 4);
    p.Patch({11.5f, -6}, {1, 1}, kLeaf, 5);
    p.Plant(RockModel(), {{9.5f, -1.2f}, {15.5f, -8}}, kStone);
    p.Plant(RoundTreeModel(), {{19.5f, -4}}, kPink, kWhite, 1.3f);
    p.Plant(RoundTreeModel(), {{22, 8}}, kLeaf, kWhite, 1.3f);
    p.Plant(BushModel(), {{9.6f, 4}}, kLeaf);
}

void TulipField(Plot& p) {
    float x = 10;
    for (const Color color : {kRed, kYellow, kPink, kPurple}) {
        p.Pave({x, 0}, {1.9f, 19}, kDarkGreen, 3);
        p.m.Add(Dome(0.62f, 6), color).ShadedBelow().At({x, 0.1f, -8.4f}).Repeated(8, {0, 0, 2.4f});
        // Beds 1.9 wide at a step of 2.4 leave 0.5 between them; their centres fall at 10, 12.4,
        // 14.8 and 17.2.
        x += 2.4f;
    }
    p.Plant(PoplarModel(), {{22, -4}}, kLime, kWhite, 1.3f);
    // Put works at ground level only, so the balloon is put at the origin and then moved up into
    // the air by At.
    p.Put(BalloonModel(), {0, 0}, kRed, kCream).At({19, 6, 5});
}

Landscape Farm() {
    // The values follow the order of Landscape's fields. The two empty ones are the plot lists,
    // which WithPlots fills.
    return WithPlots({kSkyTop,
                      kHorizon,
                      Hex(0xFFF1D6),
                      Hex(0xBFDCFF),
                      kGrass,
                      {},
                      {},
                      Hills(Mix(kGrass, kLime, 0.6f), Mix(kGrass, kLeaf, 0.6f))},
                     FarmVerge, {PotatoField, Farmyard, TulipField, Orchard, MillMeadow});
}

// Seaside

constexpr Color kSea = Hex(0x1FAEE6);
constexpr Color kShallows = Hex(0x6FE3E4);

void Beach(Plot& p) {
    // Each shore is narrower than the one before and a layer higher, so only its outer strip stays
    // in sight. The white foam shows for 0.4 to 0.6 beyond the sand. The ground colour is the sea
    // itself, which begins where the widest shore ends.
    p.Shore(19, 1.8f, Mix(kSea, kShallows, 0.5f), 1);
    p.Shore(15, 1.5f, kShallows, 2);
    p.Shore(12.6f, 1.3f, kWhite, 3);
    p.Shore(12.1f, 1.2f, kSand, 4);
    for (const Vec2 at : {Vec2{16, -8}, Vec2{21, 1}, Vec2{26, -6}, Vec2{30, 8}})
        p.Pave(at, {2, 0.3f}, kWhite, 5).Repeated(2, {0.9f, 0, 1});
    p.m.Add(Extrusion(StarOutline(5, 0.55f, 0.24f), 0.15f), kCoral).Turned({90, 20, 0}).At({7.9f, 0.1f, -3});
}

// Layer 6 keeps the foam above everything that Beach lays down. The callers put the palm or
// lighthouse at the same place as the islet.
void Islet(Plot& p, Vec2 at, float size) {
    p.Patch(at, Vec2{size * 2.3f}, kWhite, 6);
    p.Put(HillModel(), at, kSand).Scaled({size, 0.7f, size});
}

void Sunbathers(Plot& p) {
    p.Plant(ParasolModel(), {{9, -7}}, kRed);
    p.Plant(ParasolModel(), {{10, 1}}, kBlue);
    p.Plant(ParasolModel(), {{10.6f, 8}}, kAmber);
    p.m.Add(Torus(0.7f, 0.3f, 8, 5), kWhite).Striped(kPink, 4).At({14, 0.2f, -3});
    p.m.Add(Sphere(0.5f, 8), kYellow).Striped(kRed, 2).Turned({30, 0, 20}).On({7.8f, 0, 4});
    p.Put(SailboatModel(), {21, 6}, kRed).Turned({0, 25, 0}).Scaled(1.2f);
}

void PalmGrove(Plot& p) {
    p.Plant(PalmModel(), {{10.5f, -8}, {10.7f, 0}, {11.5f, 7}}, kLeaf, kWhite, 1.15f);
    p.Scatter(TuftModel(), 5, {7.4f, 9.4f}, {kLeaf, kLime});
    p.Plant(RockModel(), {{14.5f, -4}, {15.6f, -3}}, kStone, kWhite, 1.3f);
    Islet(p, {24, 3}, 3.5f);
    p.Plant(PalmModel(), {{24, 3}}, kLime, kWhite, 1.3f);
}

void LighthousePoint(Plot& p) {
    Islet(p, {16.5f, 3}, 3.6f);
    p.Put(LighthouseModel(), {16.5f, 3});
    p.Plant(RockModel(), {{14, 0.4f}, {18.5f, 0}, {10.5f, -6}}, kStone, kWhite, 1.3f);
    p.Plant(PalmModel(), {{10.5f, 8}}, kLeaf);
    p.Plant(ParasolModel(), {{9, -9}}, kPurple);
}

void BeachHuts(Plot& p) {
    float z = 0;
    for (const Color color : {kCoral, kTeal, kYellow}) {
        p.Put(HouseModel(), {10.2f, z}, color, kWhite).Scaled(0.62f).Turned({0, 50, 0});
        z += 4.4f;
    }
    // A pier of eight planks from x = 10 to 16.44, with gaps of 0.12, which takes it from the sand
    // out over the water. The posts below stand at its two edges, z = -8 and -6.
    p.m.Add(Box({0.8f, 0.2f, 2}), kWood).At({10, 0.5f, -7}).Repeated(8, {0.92f, 0, 0});
    p.m.Add(Box({0.3f, 1.1f, 0.3f}), kDarkWood)
        .On({13, 0, -8})
        .Repeated(2, {3.5f, 0, 0})
        .Repeated(2, {0, 0, 2});
    p.Put(SailboatModel(), {18, -2}, kAmber).Turned({0, -20, 0});
    p.Put(SailboatModel(), {28, 8}, kPurple).Scaled(1.3f);
}

Landscape Seaside() {
    // The grass hill is narrower but taller than the sand, so the sand is left showing as a beach
    // all round.
    const MeshRef island = BuildMesh([](MeshBuilder& m) {
        m.Add(HillModel(), kSand).Scaled({12, 1.5f, 9});
        m.Add(HillModel(), kGrass).Scaled({8, 6, 6.5f});
    });
    return WithPlots({Hex(0x35AEFF), Hex(0xD2F6FF), Hex(0xFFF2DC), Hex(0xBFDEFF), kSea, {}, {}, island}, Beach,
                     {Sunbathers, PalmGrove, BeachHuts, LighthousePoint});
}

// Town

void Street(Plot& p) {
    // Both surfaces start at x = 0, the middle of the track, so a plot and a mirrored one opposite
    // make up the full street. The asphalt is a layer higher and leaves pavement from 9.8 to 13.
    p.Pave({6.5f, 0}, {13, kPlotLength}, kPavement);
    p.Pave({4.9f, 0}, {9.8f, kPlotLength}, kAsphalt, 2);
    // Marks 2 long at a step of 4 fill the 24 of a plot exactly, so the dashes keep their rhythm
    // into the next one.
    p.Pave({7.2f, -10}, {0.22f, 2}, kWhite, 3).Repeated(6, {0, 0, 4});
    // The kerb covers x = 9.75 to 10.05 and so hides the asphalt's edge.
    p.m.Add(Box({0.3f, 0.2f, kPlotLength}), kWhite).On({9.9f, 0, 0});
    p.Put(LampPostModel(), {10.5f, -6}).Turned({0, 180, 0}).Repeated(2, {0, 0, 12});  // hanging over the road
}

void HighStreet(Plot& p) {
    p.Put(ShopModel(), {14.6f, -7.5f}, kCoral, kTeal);
    p.Put(ShopModel(), {14.6f, 0}, kYellow, kRed).Scaled({1, 1.25f, 1});
    p.Put(ShopModel(), {14.6f, 7.5f}, kMint, kPurple);
    p.Put(ParkedCarModel(), {8.6f, 2}, kRed);
    // The shop behind is scaled up to 1.7 in height so that it shows over the front row.
    p.Put(ShopModel(), {23, 2}, kLilac, kAmber).Scaled({1.3f, 1.7f, 1.3f});
}

void Cottages(Plot& p) {
    p.Put(HouseModel(), {15.5f, -6}, kCream, kRed).Turned({0, 90, 0}).Scaled(1.15f);
    p.Put(HouseModel(), {15.5f, 6}, kGlass, kNavy).Scaled(1.15f);
    p.Put(HouseModel(), {23, 0}, kPink, kPurple).Scaled(1.3f);
    p.Plant(RoundTreeModel(), {{13, 0}, {21, 8}}, kLeaf);
    p.Plant(BushModel(), {{12, -10}, {12, 10}}, kDarkGreen);
    p.Put(ParkedCarModel(), {8.6f, -4}, kYellow);
}

void Park(Plot& p) {
    p.Patch({15, 0}, {9, 9}, kPavement, 3);
    p.m.Add(Lathe({{2.6f, 0}, {2.6f, 0.6f}, {2.2f, 0.6f}, {2.2f, 0.3f}}, 12), kWhite).At({15, 0, 0});
    // The water has a radius of 2.3, between the basin's inner wall at 2.2 and its outer at 2.6,
    // so its edge is hidden in the wall. At 0.4 it lies above the inner wall's lower end and below
    // the rim.
    p.m.Add(Disc(2.3f, 12), kWater).At({15, 0.4f, 0});
    p.m.Add(Lathe({{0.3f, 0}, {0.25f, 1.4f}, {1, 1.9f}}, 8), kWhite).At({15, 0, 0});
    p.m.Add(Dome(1, 8), kGlass).At({15, 1.9f, 0});
    p.Plant(RoundTreeModel(), {{13, -8}, {13.5f, 8.5f}}, kPink, kWhite, 1.1f);
    p.Plant(PoplarModel(), {{21, -5}, {21, 5}}, kLeaf, kWhite, 1.3f);
    p.Put(ParkedCarModel(), {8.6f, 8}, kBlue);
}

void Diner(Plot& p) {
    p.Put(ShopModel(), {15, 4}, kRed, kAmber).Scaled({1.1f, 0.8f, 1.1f});
    // The bucket is held 5.1 up over the middle of the diner, so its height depends on the shop's
    // scale of 0.8 in the line above.
    p.m.Add(FriesBucketModel()).Scaled(3.2f).At({15, 5.1f, 4});
    p.Pave({15.5f, -5}, {5, 10}, kPavement, 3);
    p.Plant(ParasolModel(), {{13, -3}, {15.5f, -7}}, kRed);
    p.Put(ShopModel(), {23, -4}, kGlass, kCoral).Scaled({1.2f, 1.5f, 1.2f});
}

Landscape Town() {
    const MeshRef skyline = BuildMesh([](MeshBuilder& m) {
        m.Add(Box({9, 14, 9}), kLilac).On({-11, 0, -7}).MirroredX();
        // The windows are flat and hang 0.1 before the front wall: the box ends at z = -7 - 4.5 =
        // -11.5 and they are at -11.6. The taller tower's are set the same way.
        m.Add(Quad({7, 1.2f}), kWhite).At({-11, 7, -11.6f}).Repeated(3, {0, 2.5f, 0}).MirroredX();
        m.Add(Box({10, 22, 10}), kBlue).On({-7, 0, 7}).MirroredX();
        m.Add(Quad({8, 1.3f}), kGlass).At({-7, 9, 1.9f}).Repeated(5, {0, 2.7f, 0}).MirroredX();
    });
    return WithPlots({Hex(0x5FB0FF), Hex(0xEAEEFF), Hex(0xFFF1D6), Hex(0xC8D8FF), kGrass, {}, {}, skyline},
                     Street, {HighStreet, Park, Diner, Cottages});
}

// Canyon

constexpr Color kDune = Hex(0xF7BE74);
constexpr Color kRedRock = Hex(0xE2744A);
constexpr Color kCactus = Hex(0x4DB56E);

void DesertFloor(Plot& p) {
    p.Shore(13, 2, Mix(kDune, kSand, 0.35f), 1);
    // The negative wave swings against the shore beneath, so the band between them widens and
    // narrows. At z = 6 the edges are at 15 and 7.7, at z = -6 at 11 and 9.1.
    p.Shore(8.4f, -0.7f, Mix(kDune, kSand, 0.8f), 2);
    p.Scatter(RockModel(), 3, {7.5f, 10}, {kRedRock, kWood}, 0.55f);
    p.Scatter(TuftModel(), 4, {7.2f, 9}, {kCactus, kTeal});
}

void Buttes(Plot& p) {
    p.Plant(MesaModel(), {{14, -5}}, kRedRock, kSand, 0.9f);
    p.Plant(MesaModel(), {{19, 3}, {27, -5}}, kRedRock, kSand, 1.6f);
    p.Plant(CactusModel(), {{10, 2}, {11.5f, 9}}, kCactus);
}

void CactusGarden(Plot& p) {
    p.Plant(CactusModel(), {{10.4f, -8}, {13.5f, -2}, {10.4f, 5}, {17, 7}}, kCactus, kWhite, 1.2f);
    p.Plant(RockModel(), {{14, -8}, {13.5f, 9}}, kRedRock, kWhite, 1.6f);
    p.Put(BalloonModel(), {0, 0}, kTeal, kYellow).At({20, 6.5f, 0});
}

void Oasis(Plot& p) {
    // The green and the water take layers 3 and 4, above the two shores of DesertFloor.
    p.Patch({13.5f, 0}, {10, 14}, kLime, 3);
    p.Patch({13, -0.5f}, {6.5f, 9}, kWater, 4);
    p.Plant(PalmModel(), {{11.2f, 6}, {16, 5}, {16.5f, -4}}, kLeaf, kWhite, 1.1f);
    p.Plant(BushModel(), {{10.2f, -5.5f}}, kLeaf);
    p.Plant(MesaModel(), {{26, 2}}, kCoral, kSand, 1.5f);
}

void Outpost(Plot& p) {
    p.Put(WaterTowerModel(), {11.5f, 7});
    p.Put(HouseModel(), {14, -2}, kWood, kDarkRed).Turned({0, 30, 0});
    p.Put(FenceModel(), {9.3f, -10}, kDarkWood).Repeated(4, {0, 0, 3});
    p.Plant(CactusModel(), {{12, -9}}, kCactus);
    p.Plant(MesaModel(), {{22, 6}}, kRedRock, kSand, 1.4f);
}

Landscape Canyon() {
    const MeshRef cliffs = BuildMesh([](MeshBuilder& m) {
        m.Add(MesaModel(), kRedRock, kSand).Scaled({5, 2.6f, 4});
    });
    return WithPlots({Hex(0xFF8468), Hex(0xFFE6BC), Hex(0xFFF0D8), Hex(0xCFD6F8), kDune, {}, {}, cliffs},
                     DesertFloor, {Buttes, Oasis, CactusGarden, Outpost});
}

// Candy winter

constexpr Color kDuskSnow = Hex(0xECE6FF);
constexpr Color kFir = Hex(0x23A08F);

void Snowfield(Plot& p) {
    p.Shore(8.6f, 0.7f, kWhite, 1);
    // The same wave as the white shore below, so a white border of an even 0.6 is left along the
    // pink.
    p.Shore(8, 0.7f, Mix(kPink, kWhite, 0.35f), 2);
    p.Put(HillModel(), {22, -5}, kSnow).Scaled({6, 2, 6});
    const MeshRef gumdrop = CachedMesh([](MeshBuilder& m) {
        // kMainPaint leaves the colour to whoever adds the model, so one mesh serves for all four
        // colours that Scatter deals out.
        m.Add(Dome(0.5f, 8), kMainPaint).Scaled({1, 1.5f, 1});
    });
    p.Scatter(gumdrop, 4, {8.4f, 9.6f}, {kRed, kYellow, kMint, kGem});
}

void FirWood(Plot& p) {
    p.Plant(PineModel(), {{11.2f, -8}, {11.5f, 2}, {17, 8}}, kFir, kSnow, 1.2f);
    p.Plant(PineModel(), {{15, -3}, {11, 9}}, kFir, Mix(kFir, kMint, 0.6f), 1.1f);
    p.Put(SnowmanModel(), {10.2f, -3}).Turned({0, 25, 0});
}

void SweetGarden(Plot& p) {
    p.Plant(LollipopModel(), {{10.6f, -8}, {16, 7}}, kPink, kWhite, 1.2f);
    p.Plant(LollipopModel(), {{14, -3}}, kAmber, kWhite, 1.4f);
    p.Plant(LollipopModel(), {{10.5f, 8}}, kGem, kWhite, 1.1f);
    p.Plant(CandyCaneModel(), {{10, 0}, {16, -9}}, kRed, kWhite, 1.2f);
    p.Plant(RoundTreeModel(), {{21, 4}}, kPink, kWhite, 1.5f);
}

void GingerbreadLane(Plot& p) {
    p.Put(HouseModel(), {13, -4}, kPotatoSkin, kWhite).Turned({0, 30, 0}).Scaled(1.1f);
    p.Put(HouseModel(), {16, 7}, kPotatoSkin, kPink).Turned({0, 15, 0}).Scaled(1.2f);
    p.Plant(CandyCaneModel(), {{9.8f, -9}, {10, 2}}, kRed);
    p.Put(LampPostModel(), {10, 8});
    p.Plant(PineModel(), {{19, 0}, {24, 8}}, kFir, kSnow, 1.3f);
}

void FrozenPond(Plot& p) {
    p.Patch({14, -2}, {9, 13}, kWhite, 3);
    // The ice is smaller than the snow beneath it, which leaves a bank of 0.6 at the sides and 0.7
    // at the ends.
    p.Patch({14, -2}, {7.8f, 11.6f}, Mix(kGlass, kGem, 0.4f), 4);
    p.Put(SnowmanModel(), {11, 6}).Turned({0, 25, 0}).Scaled(1.2f);
    p.Plant(RoundTreeModel(), {{15.5f, 8}}, kLilac, kWhite, 1.3f);
    p.Plant(PineModel(), {{10.8f, -10}, {20, 3}}, kFir, kSnow);
    p.Put(BalloonModel(), {0, 0}, kPurple, kPink).At({21, 7, -3});
}

Landscape CandyWinter() {
    return WithPlots({Hex(0x8C7BEF),
                      Hex(0xFFD3E6),
                      Hex(0xFFF2E0),
                      Hex(0xC6D4FF),
                      kDuskSnow,
                      {},
                      {},
                      Hills(kSnow, Mix(kPink, kLilac, 0.5f))},
                     Snowfield, {FirWood, SweetGarden, FrozenPond, GingerbreadLane});
}

}  // namespace

const Landscape& LandscapeOf(Theme theme) {
    // The theme's number is the index, so the builders must stand in the order of Theme. One left
    // out at the end would be a null pointer.
    constexpr Landscape (*kBuilders[kThemeCount])() = {Farm, Seaside, Town, Canyon, CandyWinter};
    // Only the latest theme's is kept. A player stays with a theme for several levels, and a theme left behind
    // would otherwise hold its models for as long as the game runs; its level holds them while it is shown.
    static std::optional<Theme> keptTheme;
    static Landscape kept;
    // On the first call keptTheme is empty and differs from any theme, so the landscape is built.
    // The theme is noted only after the builder has returned, so a builder that throws cannot
    // leave the old land under the new name.
    if (keptTheme != theme) {
        kept = kBuilders[static_cast<int>(theme)]();
        keptTheme = theme;
    }
    return kept;
}

}  // namespace spud
