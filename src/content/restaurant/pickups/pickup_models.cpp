/*
 * Builds the meshes of the pickups from simple solids, along with the halo under them and the
 * glitter around them. The two bags share one sack and differ in what sticks out of its mouth and
 * in the emblem on its front. Meshes are made inside CachedMesh, so the build functions take
 * nothing from their callers; colour and shine beyond the painted parts come from the material
 * used with them.
 */
#include "content/restaurant/pickups/pickup_models.h"

#include "content/art/effects.h"
#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

/// Tied at the neck, with its mouth open at y = 0.55.
void AddSack(MeshBuilder& m, Color cloth, Color cord) {
    // Radius and height, from the bottom up. The last two points turn inwards and down to form the
    // hollow of the mouth, and a radius of 0 at both ends closes the surface.
    const std::vector<ProfilePoint> profile{{0, -0.65f},    {0.42f, -0.62f}, {0.64f, -0.38f}, {0.63f, -0.08f},
                                            {0.45f, 0.18f}, {0.25f, 0.32f},  {0.34f, 0.46f},  {0.46f, 0.56f},
                                            {0.3f, 0.52f},  {0, 0.42f}};
    m.Add(Lathe(profile, 14), cloth).ShadedBelow(0.8f);
    // At the neck, where the radius is 0.25: the cord spans 0.205 to 0.335 and so bites into the
    // cloth without a gap.
    m.Add(Torus(0.27f, 0.065f, 10, 5), cord).At({0, 0.32f, 0});
}

Mesh CutGem() { return Lathe({{0, -0.3f}, {0.3f, 0.08f}, {0.19f, 0.23f}, {0, 0.23f}}, 6); }

void AddDollarSign(MeshBuilder& m, Vec3 center) {
    // Seen from +z, x runs to the left.
    const std::vector<Vec3> path{{-0.13f, 0.12f, 0}, {0, 0.18f, 0},  {0.13f, 0.1f, 0},  {0, 0, 0},
                                 {-0.13f, -0.1f, 0}, {0, -0.18f, 0}, {0.13f, -0.12f, 0}};
    // The path starts at the viewer's upper right, bows left, crosses the middle and bows right,
    // so the S is not mirrored. The bar's 0.54 overtops the S, tube included, by 0.045 at either
    // end.
    m.Add(Tube(Curve(path), 0.045f, 4), kWhite).At(center);
    m.Add(Box({0.055f, 0.54f, 0.06f}), kWhite).At(center);
}

}  // namespace

MeshRef MoneyBagModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddSack(m, kGold, kRed);
        m.Add(Cylinder(0.36f, 0.2f, 0, 14), kDarkGreen).Turned({90, 0, 0}).At({0, -0.2f, 0.56f});
        AddDollarSign(m, {0, -0.2f, 0.67f});
        // The outer notes lean outwards by 26 degrees. The middle one stands 0.08 forward so that
        // the overlapping faces do not share a plane. Their feet, near y = 0.41, are hidden below
        // the rim at 0.56.
        for (const float side : {-1.0f, 0.0f, 1.0f}) {
            m.Add(Box({0.28f, 0.5f, 0.06f}), side == 0 ? kLime : kGreen)
                .Turned({0, 0, -26 * side})
                .At({0.19f * side, 0.66f, side == 0 ? 0.08f : 0});
        }
    });
}

MeshRef DiamondBagModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddSack(m, kNavy.Shaded(1.25f), kGold);
        m.Add(CutGem(), kGem).Gradient(kWhite).Faceted().Scaled({1.15f, 1.15f, 0.45f}).At({0, -0.14f, 0.63f});
        m.Add(CutGem(), kGem).Gradient(kGlass).Faceted().At({0, 0.8f, -0.04f});
        // One gem at x = 0.3, and its mirror image at -0.3.
        m.Add(CutGem(), kGem)
            .Gradient(kGlass)
            .Faceted()
            .Scaled(0.7f)
            .Turned({20, 0, -35})
            .At({0.3f, 0.64f, 0.12f})
            .MirroredX();
    });
}

MeshRef GlovePickupModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({0.86f, 0.74f, 0.4f}, 0.19f, 2), kPurple);
        // Half steps space four fingers evenly about x = 0. The outer ones sit lower, at 0.405
        // against 0.495, and lean out by 13.5 degrees against 4.5.
        for (const float finger : {-1.5f, -0.5f, 0.5f, 1.5f}) {
            m.Add(Capsule(0.125f, 0.75f, 6), kPurple)
                .Gradient(kLilac)
                .Turned({0, 0, -9 * finger})
                .At({0.245f * finger, 0.54f - 0.09f * std::abs(finger), 0});
        }
        m.Add(Capsule(0.135f, 0.62f, 6), kPurple).Gradient(kLilac).Turned({0, 0, -55}).At({0.53f, 0, 0.03f});
        m.Add(Cone(0.46f, 0.34f, 0.34f, 0.06f, 10), kGold).Scaled({1, 1, 0.65f}).At({0, -0.5f, 0});
        // Thicker than the palm's 0.4, so that the star stands out of it and is not buried.
        m.Add(Extrusion(StarOutline(5, 0.28f, 0.13f), 0.46f), kYellow);
    });
}

MeshRef HoverboardModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 oval{1, 1, 2.05f};
        // The hull's top is at -0.08 + 0.07 = -0.01, just under the deck disc at y = 0, which
        // keeps the two apart.
        m.Add(Cylinder(0.54f, 0.14f, 0.05f, 18), kPink).Scaled(oval).At({0, -0.08f, 0});
        m.Add(Disc(0.43f, 18), kTeal).Scaled({1, 1, 2.25f});
        m.Add(Extrusion({{0, 0.22f}, {0.26f, 0}, {0.26f, -0.16f}, {0, 0.05f}, {-0.26f, -0.16f}, {-0.26f, 0}},
                        0.02f),
              kYellow)
            .Turned({90, 0, 0})
            .At({0, 0.01f, -0.58f})
            .Repeated(4, {0, 0, 0.38f});
        m.Add(Capsule(0.14f, 0.66f, 8), kSnow).Turned({90, 0, 0}).At({0.52f, -0.1f, -0.6f}).MirroredX();
        // Turned to point along -z, so that the flame tapers away behind the pod.
        m.Add(Cone(0.12f, 0, 0.5f, 0, 6), kGem)
            .Gradient(kWhite)
            .Turned({-90, 0, 0})
            .At({0.52f, -0.1f, -1.14f})
            .MirroredX();
    });
}

ParticleSettings PickupGlitter(Color color, Vec3 box, float rate) {
    ParticleSettings glitter = effects::Sparkle();
    glitter.colors = {color, kWhite};
    glitter.box = box;
    glitter.rate = rate;
    // Both are needed: one keeps it going, the other starts it again whenever it is shown.
    glitter.loop = glitter.playWhenEnabled = true;
    glitter.speed = {0.2f, 0.8f};
    glitter.size = {0.3f, 0.6f};
    return glitter;
}

MeshRef PickupHaloModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Disc(0.72f, 20), kMainPaint);
        m.Add(Torus(0.74f, 0.06f, 20, 4), kWhite).Scaled({1, 0.3f, 1});
    });
}

}  // namespace spud
