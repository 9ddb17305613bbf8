/*
 * Models the hats as low-polygon meshes, each placed for a potato centred on the origin. One
 * function per hat stacks a few lathed shapes, whose profiles are pairs of radius and height, and
 * PotatoHatModel builds them all on first use and hands out the shared results.
 */
#include "content/shop/potato_hats.h"

#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kScalp = 0.38f;  ///< metres from a potato's centre up to where a hat sits

void DescribeBow(MeshBuilder& m) {
    // The pointed end of the profile stays at the knot while the turn lays the shape on its side;
    // mirroring adds the other loop.
    m.Add(Lathe({{0, 0}, {0.23f, 0.33f}, {0.17f, 0.43f}, {0, 0.45f}}, 7), kPink)
        .Scaled({1, 1, 0.7f})
        .Turned({0, 0, 74})
        .At({0, kScalp + 0.15f, 0})
        .MirroredX();
    m.Add(Sphere(0.12f, 5), kSnow).At({0, kScalp + 0.16f, 0});
}

void DescribeCowboyHat(MeshBuilder& m) {
    constexpr Color kFelt = Hex(0xE0A45C);
    // The lift grows with the square of the sideways distance: none in the middle, about 0.18 at
    // the edge where x is 0.48. That curls up the sides and leaves front and back flat.
    const Mesh brim = Warped(Lathe({{0, -0.03f}, {0.48f, 0, Corner::Hard}, {0.25f, 0.02f}}, 10),
                             [](Vec3 p) { return p + kUp * (0.8f * p.x * p.x); });
    m.Add(brim, kFelt).At({0, kScalp + 0.02f, 0});
    m.Add(Lathe({{0.27f, 0}, {0.245f, 0.15f}}, 8), kDarkWood).At({0, kScalp + 0.02f, 0});
    // Starts at the radius and height where the band ends, so no gap shows. The middle, at 0.33,
    // is lower than the rim at 0.37, which dents the top.
    m.Add(Lathe({{0.245f, 0.15f}, {0.19f, 0.37f}, {0, 0.33f}}, 8), kFelt).At({0, kScalp + 0.02f, 0});
}

void DescribeWizardHat(MeshBuilder& m) {
    constexpr Color kCloth = Hex(0xD64BC8);
    const Vec3 seat{0, kScalp, 0};
    m.Add(Lathe({{0, 0}, {0.43f, 0, Corner::Hard}, {0.26f, 0.06f}}, 9), kCloth).At(seat);
    m.Add(Lathe({{0.26f, 0.06f}, {0.22f, 0.17f}}, 9), kYellow).At(seat);
    // Zero at height 0.17, where the cone meets the band, so the seam holds; the tip at 0.68 is
    // pushed about 0.23 to the right.
    const auto droop = [](Vec3 p) { return p + kRight * (0.9f * (p.y - 0.17f) * (p.y - 0.17f)); };
    m.Add(Warped(Lathe({{0.22f, 0.17f}, {0.12f, 0.44f}, {0, 0.68f}}, 9), droop), kCloth).At(seat);
}

void DescribeHalo(MeshBuilder& m) {
    m.Add(Torus(0.29f, 0.06f, 10, 4), kAmber).Turned({0, 0, -8}).At({0, kScalp + 0.27f, 0});
}

void DescribeCrown(MeshBuilder& m) {
    const Vec3 seat{0, kScalp - 0.02f, 0};
    m.Add(Lathe({{0.26f, 0}, {0.3f, 0.16f}}, 10), kCream).At(seat);
    m.Add(Lathe({{0.3f, 0.16f}, {0.18f, 0.29f}, {0, 0.32f}}, 10), kRed).At(seat);
    // A four-sided spike, flattened, leaned and moved out to the rim. Around comes last, so it
    // repeats the finished spike six times about the hat's axis.
    m.Add(Lathe({{0.15f, 0}, {0, 0.32f}}, 4), kGold)
        .Scaled({1.1f, 1, 0.45f})
        .Turned({16, 0, 0})
        .At(seat + Vec3{0, 0.13f, 0.25f})
        .Around(6);
}

}  // namespace

MeshRef PotatoHatModel(PotatoHat hat) {
    // Indexed by the enum's value, so the entries must follow the order of PotatoHat. All are
    // built together on the first call and kept for later ones.
    static const MeshRef models[] = {nullptr,
                                     BuildMesh(DescribeBow),
                                     BuildMesh(DescribeCowboyHat),
                                     BuildMesh(DescribeWizardHat),
                                     BuildMesh(DescribeHalo),
                                     BuildMesh(DescribeCrown)};
    return models[static_cast<int>(hat)];
}

}  // namespace spud
