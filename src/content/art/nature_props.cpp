/*
 * Models plants, rocks, hills and clouds out of a few simple solids each. The public functions
 * hand CachedMesh a recipe that adds parts to a MeshBuilder, then shades, turns, places or copies
 * them. Foliage and land take the main and accent paints, so one mesh can serve in many colours,
 * while trunks and a few small details are fixed to palette colours.
 */
#include "content/art/nature_props.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// Tapers from 1.3 to 0.8 of the radius: 0.28 gives 0.364 at the ground and 0.224 at the top. The
// profile stops short of the axis, which leaves the top open, so the crown has to start below
// `height` to hide it.
void AddTrunk(MeshBuilder& m, float radius, float height) {
    m.Add(Lathe({{radius * 1.3f, 0}, {radius * 0.8f, height}}, 5), kDarkWood);
}

/// A frond that arches from the origin towards +z, seen from above only.
Mesh Frond() {
    Mesh flat = Disc(0.5f, 8);
    return Warped(flat, [](Vec3 p) {
        // Turns z from -0.5..0.5 into 0..1 along the frond. The height along * (1.5 - 2.1 * along)
        // peaks at about 0.27 a third of the way out, then falls to -0.6 at the tip, 2.4 away.
        const float along = p.z + 0.5f;
        return Vec3{p.x * 0.95f, p.y + along * (1.5f - 2.1f * along), along * 2.4f};
    });
}

}  // namespace

MeshRef RoundTreeModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddTrunk(m, 0.28f, 2);
        m.Add(Lump({3, 2.8f, 3}, 3, 0.06f, 9), kMainPaint).ShadedBelow(0.7f).At({0, 3.1f, 0});
        m.Add(Sphere(0.95f, 7), kMainPaint)
            .ShadedBelow(0.7f)
            .At({1.05f, 2.3f, -0.5f})
            .Around(2, kUp, {0, 0, -0.15f});
    });
}

MeshRef FruitTreeModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddTrunk(m, 0.24f, 1.5f);
        m.Add(Ellipsoid({2.9f, 2.5f, 2.9f}, 9), kMainPaint).ShadedBelow(0.7f).At({0, 2.3f, 0});
        // The domes tilt outwards and sit slightly inside the crown's surface, which buries their
        // flat undersides.
        m.Add(Dome(0.23f, 5), kAccentPaint).Turned({75, 0, 0}).At({0, 2.6f, 1.33f}).Around(3);
        m.Add(Dome(0.23f, 5), kAccentPaint).Turned({-35, 0, 0}).At({0, 3.22f, -0.85f}).Around(2);
    });
}

MeshRef PoplarModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddTrunk(m, 0.2f, 1.2f);
        m.Add(Lathe({{0, 0.8f}, {0.85f, 1.4f}, {1, 2.6f}, {0.6f, 4.5f}, {0, 5.5f}}, 8), kMainPaint)
            .ShadedBelow(0.7f);
    });
}

MeshRef PineModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddTrunk(m, 0.25f, 1);
        // Tiers start at y = 0.8, 2 and 3.2 with radii 1.7, 1.28 and 0.86. Each is 1.9 high but
        // only 1.2 above the last, so its skirt hides the tip below.
        for (const float tier : {0.0f, 1.0f, 2.0f}) {
            const float radius = 1.7f - 0.42f * tier, y = 0.8f + 1.2f * tier;
            m.Add(Lathe({{radius, y}, {radius * 0.72f, y + 0.6f}}, 7), kMainPaint.Shaded(0.85f + 0.07f * tier));
            m.Add(Lathe({{radius * 0.72f, y + 0.6f}, {0, y + 1.9f, Corner::Hard}}, 7), kAccentPaint);
        }
    });
}

MeshRef PalmModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 crown{0.8f, 4.6f, 0};
        m.Add(TaperedTube({{0, 0, 0}, {0.1f, 1.6f, 0}, {0.4f, 3.2f, 0}, crown}, 0.32f, 0.18f, 5), kDarkWood)
            .Gradient(kWood);
        m.Add(Frond(), kMainPaint.Shaded(0.82f)).At(crown).Around(5, kUp, crown);
        // Five fronds stand 72 degrees apart, so a turn of 36 puts this smaller, raised ring in
        // the gaps of the first.
        m.Add(Frond(), kMainPaint).Scaled(0.8f).Turned({-22, 36, 0}).At(crown).Around(5, kUp, crown);
        m.Add(Sphere(0.24f, 5), kDarkWood).At(crown + Vec3{0.1f, -0.2f, -0.25f});
    });
}

MeshRef CactusModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.42f, 0}, {0.48f, 2.8f}, {0.32f, 3.25f}, {0, 3.4f}}, 8), kMainPaint)
            .Striped(kMainPaint.Shaded(0.85f), 4);
        m.Add(Tube({{0.2f, 1.2f, 0}, {0.95f, 1.35f, 0}, {1.05f, 2.4f, 0}}, 0.28f, 5), kMainPaint);
        m.Add(Tube({{-0.2f, 1.8f, 0}, {-0.85f, 1.9f, 0}, {-0.95f, 2.75f, 0}}, 0.26f, 5), kMainPaint);
        m.Add(Dome(0.2f, 5), kPink).At({0, 3.33f, 0});
    });
}

MeshRef BushModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Dome(0.9f, 8), kMainPaint).ShadedBelow(0.72f).Scaled({1, 1.3f, 1});
        m.Add(Dome(0.65f, 7), kMainPaint).ShadedBelow(0.72f).Scaled({1, 1.2f, 1}).At({0.85f, 0, -0.3f});
    });
}

MeshRef TuftModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The tilt and the offset go together: they bring the inner end of each leaf down to the
        // origin, where the five meet.
        m.Add(Disc(0.5f, 4), kMainPaint)
            .Scaled({0.6f, 1, 0.95f})
            .Turned({-42, 0, 0})
            .At({0, 0.36f, 0.33f})
            .Around(5);
    });
}

MeshRef FlowerModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.07f, 0}, {0, 0.55f}}, 3), kLeaf);
        m.Add(Disc(0.5f, 4), kMainPaint)
            .Scaled({0.3f, 1, 0.36f})
            .Turned({-12, 0, 0})
            .At({0, 0.55f, 0.18f})
            .Around(5);
        m.Add(Disc(0.11f, 5), kAmber).At({0, 0.58f, 0});
    });
}

MeshRef RockModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lump({1.6f, 1.3f, 1.3f}, 5, 0.2f, 6), kMainPaint).Faceted().ShadedBelow(0.8f).At({0, 0.25f, 0});
    });
}

MeshRef HillModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The rim starts just below the ground, so no gap shows under its edge.
        m.Add(Lathe({{1, -0.02f}, {0.82f, 0.45f}, {0.58f, 0.78f}, {0.3f, 0.95f}, {0, 1}}, 14), kMainPaint)
            .ShadedBelow(0.88f);
    });
}

MeshRef MesaModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{3.3f, 0},
                     {2.4f, 1.4f},
                     {2.25f, 2.8f},
                     {2.2f, 3.4f},
                     {2, 4.9f},
                     {2.2f, 5.6f},
                     {1.9f, 6},
                     {0, 6}},
                    7),
              kMainPaint)
            .PaintedFaces([](Vec3 p, Vec3) {
                // The limits repeat heights from the profile above, so the bands end exactly at
                // its rings. Move both together.
                return (p.y > 2.8f && p.y < 3.4f) || p.y > 5.6f ? kAccentPaint : kMainPaint;
            })
            .Faceted()
            .ShadedBelow(0.88f);
    });
}

MeshRef CloudModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Ellipsoid({3.8f, 3, 3.2f}, 10), kMainPaint).On({0, 0, 0});
        m.Add(Ellipsoid({3.2f, 2, 2.6f}, 8), kMainPaint).On({2, 0.1f, 0}).MirroredX();
    });
}

}  // namespace spud
