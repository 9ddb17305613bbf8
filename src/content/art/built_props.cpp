/*
 * Builds scenery out of simple solids and flat shapes, each painted and then placed by a chain of
 * calls on a MeshBuilder. The building steps are handed as a lambda to CachedMesh, whose result
 * the model function returns. Parts painted kMainPaint or kAccentPaint leave their colour to
 * whoever draws the model. Fronts lie at negative z, and flat details float a few hundredths
 * before the wall behind them, because surfaces at the same depth would flicker through each
 * other.
 */
#include "content/art/built_props.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

/// Flat on a wall that faces -z.
MeshRef Window() {
    // Callers place the window at the wall's own depth: the frame then stands 0.03 before the wall
    // and the pane 0.06. A scale along z would shrink or stretch those gaps too.
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Quad({1, 1.15f}), kWhite).At({0, 0, -0.03f});
        m.Add(Quad({0.76f, 0.9f}), kBlue).Gradient(kGlass).At({0, 0, -0.06f});
    });
}

/// A roof of even thickness over a gable, given as its points from left to right.
Mesh Roof(const std::vector<Vec2>& gable, float depth) {
    // The outline runs along the underside from left to right, then back along the same points
    // raised by 0.35, so it closes without crossing itself. The house's three points become six,
    // ending with (2.45, 2.55), (0, 4.55) and (-2.45, 2.55). The thickness is thus measured
    // straight up, not across the slope.
    std::vector<Vec2> outline = gable;
    for (auto point = gable.rbegin(); point != gable.rend(); ++point)
        outline.push_back(*point + Vec2{0, 0.35f});
    return Extrusion(outline, depth);
}

}  // namespace

MeshRef HouseModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Extrusion({{-2, 0}, {2, 0}, {2, 2.6f}, {0, 4.2f}, {-2, 2.6f}}, 4), kMainPaint);
        // The eaves reach 0.45 past the walls at each side, and the depth of 4.7 against the
        // walls' 4 leaves an overhang of 0.35 at each gable.
        m.Add(Roof({{-2.45f, 2.2f}, {0, 4.2f}, {2.45f, 2.2f}}, 4.7f), kAccentPaint);
        m.Add(Box({0.6f, 1.4f, 0.6f}), kBrick).At({1.1f, 4.1f, 0.8f});
        m.Add(Quad({1, 1.8f}), kDarkWood).On({-0.8f, 0, -2.04f});
        m.Add(Window()).At({0.85f, 1.4f, -2});
        m.Add(Window()).Scaled(0.7f).At({0, 3, -2});
        // A quarter turn about y makes the window face -x. The two mirrorings then turn one window
        // into four, at z = 0.9 and -0.9 on both side walls.
        m.Add(Window()).Turned({0, 90, 0}).At({-2, 1.3f, 0.9f}).MirroredZ().MirroredX();
    });
}

MeshRef ShopModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({5, 6, 5}), kMainPaint).On({0, 0, 0});
        m.Add(Box({5.4f, 0.4f, 5.4f}), kCream).On({0, 6, 0});
        // Lies 0.04 above the top of the cream slab, which ends at 6.4, and leaves 0.4 of it
        // showing as a rim on each side.
        m.Add(Tile({4.6f, 4.6f}), kMainPaint.Shaded(0.8f)).At({0, 6.44f, 0});
        m.Add(Box({1.3f, 0.7f, 1.1f}), kSteel).On({0.9f, 6.4f, 0.8f});
        // Three windows at x = -1.5, 0 and 1.5, then the whole row on all four sides. Turning
        // about the centre only works because the plan is square, with each wall 2.5 from the
        // axis.
        m.Add(Window()).At({-1.5f, 4.5f, -2.5f}).Repeated(3, {1.5f, 0, 0}).Around(4);
        m.Add(Window()).Scaled({4, 1.5f, 1}).At({0, 1.3f, -2.5f}).Around(4);
        // Seven strips of 0.68 make an awning 4.76 wide, centred because i - 3 runs from -3 to 3.
        // The odd count puts an accent strip at both ends.
        for (int i = 0; i < 7; ++i) {
            // The tilt lowers the outer edge to about 2.43 and lifts the inner one to about 3.17.
            // The inner edge ends at z = -2.46, just inside the wall at -2.5, so no gap shows.
            m.Add(Tile({0.68f, 1.4f}), i % 2 == 0 ? kAccentPaint : Paint{kWhite})
                .Turned({-32, 0, 0})
                .At({(i - 3) * 0.68f, 2.8f, -3.05f})
                .Around(4);
        }
    });
}

MeshRef BarnModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Extrusion(
                  {{-2.7f, 0}, {2.7f, 0}, {2.7f, 2.9f}, {1.7f, 4.5f}, {0, 5.2f}, {-1.7f, 4.5f}, {-2.7f, 2.9f}},
                  6),
              kRed);
        m.Add(Roof({{-3, 2.6f}, {-1.75f, 4.5f}, {0, 5.2f}, {1.75f, 4.5f}, {3, 2.6f}}, 6.6f), kCream).Faceted();
        // Frame, door and cross stand 0.03, 0.06 and 0.09 before the wall at z = -3, so each
        // covers the one behind it.
        m.Add(Quad({3, 2.7f}), kWhite).On({0, 0, -3.03f});
        m.Add(Quad({2.5f, 2.4f}), kDarkRed).On({0, 0, -3.06f});
        // One diagonal of the door, mirrored into a cross. A door 2.5 by 2.4 has its diagonal
        // about 46 degrees from upright and 3.47 long, so a change to its size calls for a new
        // angle and length here.
        m.Add(Quad({0.24f, 3.4f}), kWhite).Turned({0, 0, 46}).At({0, 1.2f, -3.09f}).MirroredX();
        m.Add(Window()).At({0, 3.8f, -3});
        m.Add(Window()).Turned({0, 90, 0}).At({-2.7f, 1.5f, -1.8f}).Repeated(3, {0, 0, 1.8f}).MirroredX();
    });
}

MeshRef SiloModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{1.3f, 0}, {1.3f, 5.6f}}, 10), kSteel).Banded(kWhite, kUp, 1.9f);
        m.Add(Dome(1.42f, 10), kTeal).At({0, 5.6f, 0});
    });
}

MeshRef WindmillModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 hub{0, 6.2f, -1.9f};
        m.Add(Lathe({{2, 0}, {1.3f, 6}}, 10), kSand).Gradient(kWhite);
        m.Add(Lathe({{1.65f, 5.8f}, {1.2f, 7}, {0, 7.9f, Corner::Hard}}, 10), kRed);
        m.Add(Box({1, 1.7f, 0.6f}), kDarkWood).On({0, 0, -1.7f});
        m.Add(Sphere(0.4f, 6), kDarkRed).At(hub);
        const Quat tilt = Euler(0, 0, 28);
        // A spar 3.8 long has its centre 1.9 from the hub, so its inner end meets the hub. The
        // offset takes the same tilt as the spar itself; otherwise the spar would turn about its
        // own middle and miss the hub.
        m.Add(Box({0.18f, 3.8f, 0.18f}), kDarkWood)
            .Turned(tilt)
            .At(hub + tilt * Vec3{0, 1.9f, 0})
            .Around(4, kForward, hub);
        // The sail is 1 wide and sits 0.55 to the side, so its edge is 0.05 from the spar's centre
        // line and hidden in the spar, which is 0.09 to each side.
        m.Add(Box({1, 2.8f, 0.08f}), kWhite)
            .Turned(tilt)
            .At(hub + tilt * Vec3{0.55f, 2.35f, 0})
            .Around(4, kForward, hub);
    });
}

MeshRef LighthouseModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{1.6f, 0}, {1, 7}}, 10), kWhite).Banded(kRed, kUp, 1.4f);
        m.Add(Cylinder(1.5f, 0.35f, 0, 10), kNavy).On({0, 7, 0});
        // The lamp room starts 0.05 below the top of the gallery, at 7.35, so that no seam opens
        // between them.
        m.Add(Lathe({{0.8f, 7.3f}, {0.8f, 8.6f}}, 8), kYellow);
        m.Add(Cone(1.25f, 0, 1.3f, 0, 10), kRed).On({0, 8.6f, 0});
    });
}

MeshRef WaterTowerModel() {
    return CachedMesh([](MeshBuilder& m) {
        // One leg at a corner, copied to the other three. The two turns of 6 degrees lean its top
        // inwards by about 0.4 along x and z, and its end reaches into the tank, which begins at
        // 3.6.
        m.Add(Box({0.25f, 3.8f, 0.25f}), kDarkWood).Turned({-6, 0, 6}).On({1.1f, 0, 1.1f}).Around(4);
        m.Add(Box({2.4f, 0.2f, 0.15f}), kDarkWood).At({0, 1.8f, 1.1f}).Around(4);
        m.Add(Lathe({{1.6f, 3.6f}, {1.6f, 5.8f}}, 12), kWood).Striped(kWood.Shaded(0.88f), 6);
        m.Add(Cone(1.95f, 0, 1.2f, 0, 12), kTeal).On({0, 5.8f, 0});
    });
}

MeshRef FenceModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.18f, 0}, {0.18f, 1.05f, Corner::Hard}, {0, 1.25f}}, 4), kMainPaint);
        // A rail is modelled upright and laid along +z. It ends at z = 3 without a post, so
        // sections set 3 apart share theirs and a row needs something to close its far end.
        m.Add(Lathe({{0.1f, 0}, {0.1f, 3}}, 3), kMainPaint)
            .Turned({90, 0, 0})
            .At({0, 0.42f, 0})
            .Repeated(2, {0, 0.42f, 0});
    });
}

/// A crook over the pavement, with a lantern hanging from its tip. The crook lies along x. Towns line their
/// streets with dozens, so it is frugal with triangles.
MeshRef LampPostModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr float kBend = 3.2f;  ///< where the post starts to curl over
        constexpr float kCurl = 0.42f;
        m.Add(Lathe({{0.3f, 0},
                     {0.3f, 0.16f, Corner::Hard},
                     {0.19f, 0.26f},
                     {0.1f, 0.68f, Corner::Hard},
                     {0.075f, kBend + 0.04f}},
                    6),
              kNavy);
        m.Add(Torus(0.11f, 0.035f, 6, 3), kGold).At({0, 0.68f, 0});
        // The half circle is centred kCurl to the side, so it starts right above the post at x = 0
        // and comes down at x = 2 * kCurl, where the hook is. The post runs 0.04 past kBend to
        // hide the joint.
        m.Add(Arc(kCurl, 0.07f, 0, 180, 6, 5), kNavy).At({kCurl, kBend, 0});
        // The lantern: a small cap over a big warm globe, so that the globe shows from above too.
        const Vec3 hook{2 * kCurl, kBend - 0.02f, 0};
        m.Add(Lathe({{0, -0.16f}, {0.22f, -0.16f, Corner::Hard}, {0.07f, 0.02f}, {0, 0.03f}}, 8), kNavy)
            .At(hook);
        // The globe's top is 0.11 below the hook and the cap's rim 0.16 below it, so the two
        // overlap.
        m.Add(Sphere(0.29f, 7), kGold).Gradient(Mix(kYellow, kCream, 0.4f)).At(hook + Vec3{0, -0.4f, 0});
    });
}

MeshRef HayBaleModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(0.7f, 1.3f, 0, 9), kYellow).Turned({90, 0, 0}).On({0, 0, 0});
        m.Add(Disc(0.42f, 7), kFried).Turned({-90, 0, 0}).At({0, 0.68f, -0.68f}).MirroredZ();
    });
}

MeshRef ParkedCarModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.6f, 0.7f, 3}, 0.22f), kMainPaint).On({0, 0.25f, 0});
        m.Add(Box({1.3f, 0.5f, 1.5f}), kGlass).On({0, 0.9f, 0.15f});
        m.Add(Box({1.4f, 0.12f, 1.5f}), kMainPaint).On({0, 1.38f, 0.2f});
        // One cylinder serves as both wheels of an axle: at 1.7 it sticks out 0.05 on each side of
        // the body. Mirroring adds the other axle.
        m.Add(Cylinder(0.36f, 1.7f, 0, 7), kRubber).Turned({0, 0, 90}).On({0, 0, 0.9f}).MirroredZ();
        m.Add(Quad({0.3f, 0.2f}), kCream).At({0.42f, 0.62f, -1.52f}).MirroredX();
    });
}

MeshRef ParasolModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.06f, 0}, {0.06f, 2.3f}}, 3), kWhite);
        m.Add(Lathe({{1.45f, 1.85f}, {0.85f, 2.3f}, {0, 2.5f}}, 12), kWhite).Striped(kMainPaint, 6);
        m.Add(Tile({1, 2}), kWhite)
            .Banded(kMainPaint, kForward, 0.5f)
            .Turned({0, 15, 0})
            .At({0.3f, 0.08f, -1.7f});
    });
}

MeshRef SailboatModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.7f, 0}, {1, 0.65f}, {0.85f, 0.65f}}, 10), kMainPaint).Scaled({2, 1, 0.85f});
        // The deck needs the hull's scale to keep its outline. Its radius of 0.87 exceeds the
        // rim's inner 0.85, so its edge hides under the rim.
        m.Add(Disc(0.87f, 10), kSand).Scaled({2, 1, 0.85f}).At({0, 0.62f, 0});
        m.Add(Lathe({{0.07f, 0.6f}, {0.06f, 4.5f}}, 4), kDarkWood);
        m.Add(Extrusion({{0.1f, 1}, {1.9f, 1}, {0.1f, 4.4f}}, 0.06f), kWhite);
        m.Add(Extrusion({{-0.1f, 1}, {-1.6f, 1}, {-0.1f, 3.7f}}, 0.06f), kMainPaint);
    });
}

MeshRef BalloonModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.5f, 1.4f}, {1.6f, 2.7f}, {2.1f, 4}, {1.8f, 5.1f}, {1, 5.8f}, {0, 6}}, 16), kMainPaint)
            .Striped(kAccentPaint, 8);
        m.Add(Box({0.8f, 0.6f, 0.8f}), kDarkWood).On({0, 0, 0});
        // A rope at each corner, 0.48 from the axis, so that it ends inside the envelope's mouth,
        // whose radius is 0.5.
        m.Add(Lathe({{0.03f, 0.6f}, {0.03f, 1.5f}}, 3), kInk).At({0.34f, 0, 0.34f}).Around(4);
    });
}

MeshRef SnowmanModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The ball reaches down to y = -0.2, which sinks him into the ground instead of balancing
        // him on a point.
        m.Add(Sphere(0.95f, 9), kWhite).At({0, 0.75f, 0});
        m.Add(Sphere(0.65f, 9), kWhite).At({0, 2.05f, 0});
        m.Add(Lathe({{0.72f, 1.45f}, {0.52f, 1.75f}}, 8), kRed);
        m.Add(Lathe({{0.62f, 2.55f}, {0.38f, 2.6f, Corner::Hard}, {0.4f, 3.2f, Corner::Hard}, {0, 3.2f}}, 7),
              kInk)
            .Turned({6, 0, 0});
        m.Add(Lathe({{0.13f, 0}, {0, 0.6f}}, 4), kOrange).Turned({-90, 0, 0}).At({0, 2.05f, -0.58f});
        m.Add(Disc(0.09f, 5), kInk).Turned({-70, 0, 0}).At({0.22f, 2.27f, -0.58f}).MirroredX();
        m.Add(Lathe({{0.06f, 0}, {0.03f, 1}}, 3), kDarkWood)
            .Turned({0, 0, -55})
            .At({0.7f, 1.2f, 0})
            .MirroredX();
    });
}

MeshRef CandyCaneModel() {
    return CachedMesh([](MeshBuilder& m) {
        std::vector<Vec3> path;
        for (int i = 0; i <= 6; ++i) path.emplace_back(0, 0.53f * i, 0);
        // The bend turns about (0.65, 3.18) in five steps of 40 degrees, 200 in all, so the tip
        // curls a little past straight down. It starts at 1 because step 0 would repeat the last
        // point of the straight part.
        for (int i = 1; i <= 5; ++i)
            path.push_back(Vec3{0.65f, 3.18f, 0} + Euler(0, 0, -40.0f * i) * Vec3{-0.65f, 0, 0});
        // Triangles come ring by ring after those of the first end, so counting them finds the stripes.
        constexpr int kSides = 5;
        // Each ring has 2 * kSides triangles but an end only kSides. Starting at 5 lets the first
        // end count as 5 to 9 and the first ring as 10 to 19, so colours change exactly between
        // rings: white end, Main ring, white ring and so on. This relies on the faces being
        // visited once each, in order.
        int face = kSides;
        m.Add(Tube(path, 0.27f, kSides), kWhite).PaintedFaces([&face](Vec3, Vec3) {
            return face++ / (2 * kSides) % 2 == 0 ? Paint{kWhite} : kMainPaint;
        });
    });
}

MeshRef LollipopModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lathe({{0.1f, 0}, {0.1f, 2.2f}}, 4), kWhite);
        m.Add(Lathe({{0, -0.22f}, {1.15f, -0.12f}, {1.15f, 0.12f}, {0, 0.22f}}, 12), kWhite)
            .Striped(kMainPaint, 6)
            .Turned({-75, 0, 0})
            .At({0, 3.1f, 0});
    });
}

}  // namespace spud
