/*
 * Describes the meshes of the gift wheel, the tip jar and the golden hen's run as lists of simple
 * shapes. Each function hands its recipe to CachedMesh and returns the mesh, with no state of its
 * own here. The wheel's parts share one origin at the hub and one radius, so they fit when placed
 * together; lower z is nearer the viewer. Parts that a caller colours use kMainPaint.
 */
#include "content/restaurant/prizes/prize_models.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// Tips a shape's up axis over to +z: cylinders and rings then face along the wheel's axle, and the
// beak points forward.
const Vec3 kUpright{90, 0, 0};

/// The 60 degrees clockwise from the top.
std::vector<Vec2> SectorOutline() {
    // Starts at the hub, then follows the rim in seven points from 0 to 60 degrees. The first is
    // (0, r) and the last about (0.87 r, 0.5 r), so the next sector, turned by 60, meets this one
    // edge to edge.
    std::vector<Vec2> outline{{0, 0}};
    for (float degrees = 0; degrees < 61; degrees += 10) {
        outline.push_back(Vec2{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))} *
                          kGiftWheelRadius);
    }
    return outline;
}

void DrawHenHead(MeshBuilder& m) {
    m.Add(Sphere(0.38f, 12), kGold).Gradient(kYellow).At({0, 1.2f, 0.3f});
    m.Add(Cone(0.13f, 0, 0.28f, 0, 8), kOrange).Turned(kUpright).At({0, 1.16f, 0.76f});
    m.Add(Ellipsoid({0.14f, 0.22f, 0.12f}, 6), kRed).At({0, 0.99f, 0.63f});
    // The comb is one lobe repeated towards the front, each 0.16 further on and 0.01 higher.
    m.Add(Ellipsoid({0.13f, 0.34f, 0.22f}, 6), kRed).At({0, 1.6f, 0.14f}).Repeated(3, {0, 0.01f, 0.16f});
    m.Add(Ellipsoid({0.12f, 0.16f, 0.08f}, 6), kInk).Turned({0, 30, 0}).At({0.18f, 1.3f, 0.61f}).MirroredX();
    // The glint lies a little higher and further forward than the eye, or the eye would swallow
    // it.
    m.Add(Sphere(0.025f, 4), kWhite).At({0.18f, 1.34f, 0.655f}).MirroredX();
    m.Add(Ellipsoid({0.14f, 0.09f, 0.06f}, 6), kCoral).Turned({0, 45, 0}).At({0.26f, 1.15f, 0.56f}).MirroredX();
}

}  // namespace

MeshRef GiftWheelStandModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({3.4f, 0.2f, 1.7f}, 0.08f), kGold).On({0, 0, 0});
        m.Add(Box({3.1f, 1, 1.4f}), kRed).Banded(kCream, kRight, 0.31f).On({0, 0.2f, 0});
        // The box below ends at 1.2, so starting at 1.15 sinks the lid into it and leaves no gap.
        m.Add(RoundedBox({3.4f, 0.18f, 1.7f}, 0.08f), kRed).On({0, 1.15f, 0});
        // The post leans from the podium's side to the hub's height at x = 0, where its mirror
        // image meets it behind the wheel.
        m.Add(Tube({{1.2f, 1.2f, 0.2f}, {0, kGiftWheelHubHeight, 0.5f}}, 0.17f, 8), kGold).MirroredX();
    });
}

MeshRef GiftWheelRimModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(kGiftWheelRadius + 0.4f, 0.2f, 0, 32), kGold).Turned(kUpright).At({0, 0, 0.18f});
        // The ring's inner edge is at radius + 0.15 - 0.19, so it overlaps the disc's edge by 0.04
        // and hides the join. The gold plate shows 0.06 beyond its outer edge.
        m.Add(Torus(kGiftWheelRadius + 0.15f, 0.19f, 32, 6), kRed).Turned(kUpright);
        m.Add(Cylinder(0.42f, 0.2f, 0.06f, 16), kRed).Turned(kUpright).At({0, 0, -0.16f});
        m.Add(Extrusion(StarOutline(5, 0.33f, 0.16f), 0.1f, 0.03f), kYellow).At({0, 0, -0.28f});
    });
}

MeshRef GiftWheelLampsModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Sits on the middle line of the rim's ring. AddLamps turns two copies of this mesh by
        // steps that rely on nine lamps, so change the count and those angles together.
        m.Add(Sphere(0.1f, 6), kMainPaint).At({0, kGiftWheelRadius + 0.15f, -0.17f}).Around(9, kForward);
    });
}

MeshRef GiftWheelDiscModel() {
    return CachedMesh([](MeshBuilder& m) {
        float angle = 0;
        // The colours run clockwise in the order of the sector numbers: yellow is sector 0 and
        // teal sector 5.
        for (const Color color : {kYellow, kPurple, kOrange, kNavy, kPink, kTeal}) {
            m.Add(Extrusion(SectorOutline(), 0.12f), color).Turned({0, 0, angle});
            angle -= 60;
        }
        // The first bar stands straight up from the hub and the rest follow every 60 degrees, on
        // the borders between sectors. The pegs below use the same angles.
        m.Add(Box({0.07f, kGiftWheelRadius, 0.04f}), kCream).On({0, 0, -0.08f}).Around(6, kForward);
        m.Add(Sphere(0.09f, 6), kGold).At({0, kGiftWheelRadius - 0.17f, -0.14f}).Around(6, kForward);
    });
}

// The origin is the centre of the round head, 0.74 above the tip, so turning the model swings the
// tip. The white shapes are smaller but thicker than the dark ones, 0.16 against 0.1, so they
// stand out in front and leave a dark outline.
MeshRef GiftWheelPointerModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Extrusion({{-0.34f, -0.14f}, {0, -0.74f}, {0.34f, -0.14f}}, 0.1f), kInk);
        m.Add(Cylinder(0.37f, 0.1f, 0, 16), kInk).Turned(kUpright);
        m.Add(Extrusion({{-0.27f, -0.12f}, {0, -0.61f}, {0.27f, -0.12f}}, 0.16f), kWhite);
        m.Add(Cylinder(0.3f, 0.16f, 0, 16), kWhite).Turned(kUpright);
        m.Add(Sphere(0.16f, 8), kRed);
    });
}

MeshRef TipStandModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(0.5f, kTipStandHeight - 0.1f, 0, 16), kRed).Striped(kCream, 4).On({0, 0, 0});
        // The top ends exactly at kTipStandHeight, and its underside sinks 0.02 into the column.
        m.Add(Cylinder(0.62f, 0.12f, 0, 16), kWood).On({0, kTipStandHeight - 0.12f, 0});
    });
}

MeshRef TipJarGlassModel() {
    return CachedMesh([](MeshBuilder& m) {
        const float r = kTipJarRadius;
        // The profile runs from the bottom up: a narrower foot, straight sides, then a neck drawn
        // in by 0.13. The gold ring of TipJarTrimModel has nearly the neck's radius, so keep them
        // in step.
        m.Add(Lathe({{r - 0.06f, 0}, {r, 0.12f}, {r, kTipJarHeight - 0.22f}, {r - 0.13f, kTipJarHeight}}, 14),
              kMainPaint);
    });
}

MeshRef TipJarTrimModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Torus(kTipJarRadius - 0.05f, 0.05f, 14, 4), kGlass).At({0, 0.04f, 0});
        m.Add(Torus(kTipJarRadius - 0.12f, 0.07f, 14, 4), kGold).At({0, kTipJarHeight, 0});
        m.Add(Capsule(0.035f, 0.5f, 4), kWhite).At({-0.36f, 0.58f, -0.43f});
    });
}

MeshRef TipBillModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({0.5f, 0.05f, 0.28f}), kGreen);
        // The bill's upper face is at 0.025, so the band at 0.03 lies just above it; at equal
        // height the two would flicker.
        m.Add(Tile({0.14f, 0.28f}), kMint).At({0, 0.03f, 0});
    });
}

MeshRef TipCoinModel() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Cylinder(0.17f, 0.07f, 0, 7), kGold); });
}

MeshRef GoldenHenModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Ellipsoid({1.1f, 0.95f, 1.25f}, 12), kFried).Gradient(kYellow).At({0, 0.62f, 0});
        m.Add(Ellipsoid({0.22f, 0.5f, 0.75f}, 8), kAmber)
            .Turned({20, 0, 20})
            .At({0.54f, 0.66f, -0.05f})
            .MirroredX();
        for (const float fan : {-32.0f, 0.0f, 32.0f}) {
            // A feather's root moves the way that it leans: 32 degrees gives x = -0.224, and -32
            // gives 0.224, which spreads the tail.
            m.Add(Ellipsoid({0.26f, 0.75f, 0.2f}, 6), kAmber)
                .Gradient(kCream)
                .Turned({-30, 0, fan})
                .At({fan * -0.007f, 1.02f, -0.6f});
        }
        m.Add(Ellipsoid({0.24f, 0.12f, 0.36f}, 6), kOrange).At({0.22f, 0.14f, 0.3f}).MirroredX();
        DrawHenHead(m);
    });
}

MeshRef NestModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Torus(0.7f, 0.17f, 12, 5), kWood).At({0, 0.12f, 0});
        m.Add(Disc(0.7f, 12), kSand).At({0, 0.08f, 0});
        // Nine straws, one every 40 degrees, lie across the top of the ring.
        m.Add(Box({0.6f, 0.04f, 0.05f}), kSand).Turned({0, 25, 10}).At({0, 0.28f, 0.72f}).Around(9);
    });
}

MeshRef HenHouseModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Mirroring one leg on both axes makes four. They rise to 0.5, a little into the floor at
        // 0.45.
        m.Add(Box({0.16f, 0.5f, 0.16f}), kDarkWood).On({0.75f, 0, 0.6f}).MirroredX().MirroredZ();
        m.Add(Extrusion({{-0.9f, 0}, {0.9f, 0}, {0.9f, 1.2f}, {0, 1.85f}, {-0.9f, 1.2f}}, 1.5f), kCream)
            .At({0, 0.45f, 0});
        // The gable climbs 0.65 over a half-width of 0.9, a slope of about 36 degrees, which is
        // the roof's turn. A new outline needs a new angle here.
        m.Add(RoundedBox({1.45f, 0.14f, 1.7f}, 0.05f), kRed)
            .Turned({0, 0, -36})
            .At({0.54f, 1.98f, 0})
            .MirroredX();
        // The doorway is a capsule pressed flat against the front wall, whose face is at z =
        // -0.75, half of the house's depth.
        m.Add(Capsule(0.32f, 1, 8), kInk).Scaled({1, 1, 0.1f}).At({0, 1, -0.75f});
        // At 35 degrees, the 0.95 metre ramp climbs about 0.54, from near the ground to the
        // house's floor at the front wall.
        m.Add(Box({0.6f, 0.06f, 0.95f}), kWood)
            .Banded(kDarkWood, kForward, 0.16f)
            .Turned({-35, 0, 0})
            .At({0, 0.3f, -1.12f});
    });
}

}  // namespace spud
