/*
 * Builds the premium furniture as meshes put together in code, where no model is loaded from disk.
 * Each builder adds simple shapes with a paint and then places, turns, mirrors or repeats them in
 * one chain. Parts in kMainPaint and kAccentPaint are left for the material of whoever shows the
 * mesh, so one shape serves several colours, while the other paints are fixed. Flat layers lie a
 * few millimetres apart in height, since surfaces at one height would flicker through each other.
 */
#include "content/restaurant/stations/premium_models.h"

#include <cmath>

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kTableTop = 0.95f;
constexpr float kOilLevel = 1.62f;
// Squeezes a round shape along z: the lawn's disc of radius 2.3 ends up 2.3 to each side but only
// about 1.66 deep.
const Vec3 kOval{1, 1, 0.72f};

Mesh StarShape(float radius, float depth) { return Extrusion(StarOutline(5, radius, radius * 0.48f), depth); }

Mesh CrownShape() {
    return Extrusion(
        {{-0.55f, 0}, {0.55f, 0}, {0.75f, 0.7f}, {0.3f, 0.38f}, {0, 0.85f}, {-0.3f, 0.38f}, {-0.75f, 0.7f}},
        0.24f, 0.04f);
}

}  // namespace

MeshRef GoldenVatModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({3.3f, 1.5f, 1.9f}, 0.2f), kMainPaint).ShadedBelow().On({0, 0, 0});
        m.Add(RoundedBox({3.5f, 0.26f, 0.3f}, 0.1f), kAccentPaint).At({0, 1.6f, 0.88f}).MirroredZ();
        m.Add(RoundedBox({0.3f, 0.26f, 1.9f}, 0.1f), kAccentPaint).At({1.59f, 1.6f, 0}).MirroredX();
        // The oil lies at 1.62, above the body's 1.5 and below the rim, whose bars reach from 1.47
        // to 1.73. Its tile is split at z = 0 into two colours.
        m.Add(Tile({3, 1.6f}), kOil)
            .Painted([](Vec3 p) { return p.z > 0 ? kOrange : kOil; })
            .At({0, kOilLevel, 0});
        m.Add(Cylinder(0.2f, 1.6f, 0, 8), kAccentPaint).On({1.58f, 0, -0.88f}).MirroredX();
        m.Add(Sphere(0.22f, 6), kGem).Faceted().At({1.58f, 1.88f, -0.88f}).MirroredX();
        m.Add(StarShape(0.22f, 0.06f), kAccentPaint).At({-0.8f, 1.1f, -0.97f}).Repeated(3, {0.8f, 0, 0});

        // An arched back between two boilers, with lamps round its edge.
        m.Add(Cylinder(1.3f, 0.3f, 0, 18), kMainPaint).Turned({90, 0, 0}).At({0, 1.7f, 0.95f});
        m.Add(Arc(1.3f, 0.19f, 0, 180, 10, 5), kAccentPaint).At({0, 1.7f, 0.9f});
        // Seven lamps stand 22.5 degrees apart on the trim's own circle, so i = 4 sits at the top,
        // at height 3.0. The ends at 0 and 180 degrees are left out, and z = 0.7 brings the lamps
        // in front of the trim.
        for (int i = 1; i < 8; ++i) {
            const float angle = kPi * static_cast<float>(i) / 8;
            m.Add(Sphere(0.1f, 4), kWhite).At({std::cos(angle) * 1.3f, 1.7f + std::sin(angle) * 1.3f, 0.7f});
        }
        m.Add(Capsule(0.3f, 1.5f), kAccentPaint).On({1.6f, 1.3f, 0.8f}).MirroredX();
        m.Add(StarShape(0.5f, 0.14f), kAccentPaint).At({0, 2.3f, 0.76f});
        m.Add(CrownShape(), kAccentPaint).Turned({20, 0, 0}).Scaled(0.85f).At({0, 3.1f, 0.6f});
        m.Add(Sphere(0.13f, 5), kRed).Faceted().At({0, 3.36f, 0.55f});
    });
}

MeshRef MarbleTableModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.6f, 0}, {0.14f, 0.2f}, {0.26f, 0.5f}, {0.12f, 0.8f}}, 8), kAccentPaint);
        m.Add(Cylinder(1.04f, 0.16f, 0.05f, 18), kAccentPaint).At({0, kTableTop - 0.09f, 0});
        // From here the layers rise in steps: cloth at 0.946, runner at 0.952, gold plates at
        // 0.958 and white ones at 0.965. Keep that order when moving one.
        m.Add(Disc(0.92f, 18), kSnow).At({0, kTableTop - 0.004f, 0});
        m.Add(Tile({0.5f, 1.76f}), kMainPaint).At({0, kTableTop + 0.002f, 0});
        m.Add(Disc(0.41f, 12), kGold).At({0.44f, kTableTop + 0.008f, 0}).MirroredX();
        m.Add(Disc(0.32f, 12), kWhite).At({0.44f, kTableTop + 0.015f, 0}).MirroredX();

        // Foot, arms, candles and flames are all placed from this point, so the candlestick moves
        // as one. The half circle ends at x = -0.26 and 0.26, just where the outer candles stand.
        const Vec3 candles{0, kTableTop, 0.66f};
        m.Add(Cone(0.16f, 0.04f, 0.4f, 0, 6), kGold).On(candles);
        m.Add(Arc(0.26f, 0.04f, 180, 360, 4, 4), kGold).At(candles + kUp * 0.5f);
        m.Add(Cylinder(0.055f, 0.3f, 0, 5), kCream)
            .On(candles + Vec3{-0.26f, 0.42f, 0})
            .Repeated(3, kRight * 0.26f);
        m.Add(Ellipsoid({0.13f, 0.22f, 0.13f}, 4), kOrange)
            .At(candles + Vec3{-0.26f, 0.82f, 0})
            .Repeated(3, kRight * 0.26f);
    });
}

MeshRef ThroneModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.1f, 0.3f, 0.9f}, 0.06f), kAccentPaint).On({0, 0.06f, -0.04f});
        m.Add(RoundedBox({0.9f, 0.24f, 0.8f}, 0.1f), kMainPaint).At({0, 0.44f, 0});
        // The disc is stretched along its own z first, and the turn of 80 degrees then brings that
        // long side almost upright. It leans by the same 10 degrees as the velvet in front of it.
        m.Add(Cylinder(0.6f, 0.14f), kAccentPaint)
            .Scaled({1, 1, 1.3f})
            .Turned({80, 0, 0})
            .At({0, 1.05f, -0.6f});
        m.Add(Ellipsoid({1, 1.35f, 0.34f}, 8), kMainPaint).Turned({-10, 0, 0}).At({0, 1.05f, -0.58f});
        m.Add(Capsule(0.13f, 0.85f, 6), kMainPaint).Turned({90, 0, 0}).At({0.55f, 0.66f, -0.1f}).MirroredX();
        m.Add(Sphere(0.14f, 5), kGold).At({0, 1.9f, -0.75f});
    });
}

MeshRef RoyalCarpetModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Tile({4.3f, 3.1f}), kGold);
        // Leaves a gold border of 0.12 on all four sides.
        m.Add(Tile({4.06f, 2.86f}), kMainPaint.Shaded(0.6f)).At({0, 0.005f, 0});
        m.Add(Lathe({{1.35f, 0.01f}, {1.25f, 0.01f}}, 20), kGold);
        m.Add(StarShape(0.27f, 0.01f), kGold)
            .Turned({90, 0, 0})
            .At({1.62f, 0.012f, -1.05f})
            .MirroredX()
            .MirroredZ();
    });
}

MeshRef FlowerLawnModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Disc(2.3f, 24), kSnow).Scaled(kOval);
        m.Add(Disc(2.15f, 24), kGrass).Scaled(kOval).At({0, 0.005f, 0});
        for (int i = 0; i < 14; ++i) {
            // The turn comes first and the squeeze last, so the flowers follow the oval edge,
            // though each blossom stays round. Fourteen is even, so the two colours still
            // alternate where the ring closes.
            const Vec3 place = AngleAxis(static_cast<float>(i) * 360 / 14, kUp) * kForward * 1.85f * kOval;
            m.Add(Disc(0.16f, 5), i % 2 == 0 ? kMainPaint : Paint{kWhite}).At(place + kUp * 0.012f);
            m.Add(Disc(0.06f, 4), kYellow).At(place + kUp * 0.018f);
        }
    });
}

MeshRef RoseArchModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr float kRadius = 1.85f;
        constexpr float kSpring = 1.6f;
        m.Add(Cylinder(0.13f, kSpring, 0, 6), kSnow).On({kRadius, 0, 0}).MirroredX();
        m.Add(Cone(0.22f, 0.32f, 0.45f, 0, 6), kSnow).On({kRadius, 0, 0}).MirroredX();
        m.Add(Arc(kRadius, 0.12f, 0, 180, 8, 4), kSnow).At({0, kSpring, 0});
        // Both ends count, which gives eleven tufts 18 degrees apart: the first and last cover the
        // joints between posts and arch, and i = 5 sits at the top, at 3.45. The blossoms are only
        // on the -z side.
        for (int i = 0; i <= 10; ++i) {
            const float angle = kPi * static_cast<float>(i) / 10;
            const Vec3 place{std::cos(angle) * kRadius, kSpring + std::sin(angle) * kRadius, 0};
            m.Add(Lump(Vec3{0.62f}, i, 0.15f, 5), i % 2 == 0 ? kLeaf : kDarkGreen).At(place);
            m.Add(Sphere(0.19f, 5), i % 2 == 0 ? kPink : kRed).At(place + Vec3{0, 0.14f, -0.22f});
        }
    });
}

}  // namespace spud
