/*
 * Builds the meshes of the lounge's furniture from simple solids, each recipe passed to
 * CachedMesh. The play corner comes in three meshes, for the walls and tower, the mat and balls,
 * and the building site; they share one origin and one set of constants, which keeps them in line
 * with each other. The ball slots and toy colours also serve lounge.cpp, which sets out the
 * shelf's balls with them.
 */
#include "content/restaurant/lounge/lounge_models.h"

#include "content/restaurant/building/masonry.h"
#include "platform/core/random.h"

namespace spud {
namespace {

using namespace palette;

constexpr Vec3 kPit{-0.7f, 0, 0};
constexpr float kPitWidth = 3;
constexpr Vec3 kTower{1.6f, 0, 0.3f};
constexpr float kDeckHeight = 1.5f;
const Rect kPlayArea{{-2.35f, -1.8f}, {2.35f, 1.8f}};

std::vector<Vec2> BoltOutline() {
    return {{0.22f, 0.6f}, {-0.34f, -0.08f}, {-0.04f, -0.08f}, {-0.2f, -0.6f}, {0.36f, 0.12f}, {0.06f, 0.12f}};
}

// Makes one wall and one corner post per quarter turn. At side 0 the wall lies at z = 1.5 and the
// post at x = 1.5, z = 1.5 from the pit's middle. The walls are 0.3 shorter than the pit is wide,
// and the posts, 0.28 in radius, cover the gaps at the corners.
void DescribePitWalls(MeshBuilder& m) {
    for (int side = 0; side < 4; ++side) {
        const Quat turn = AngleAxis(90.0f * static_cast<float>(side), kUp);
        m.Add(RoundedBox({kPitWidth - 0.3f, 0.62f, 0.34f}, 0.13f), kBlue)
            .Banded(kGlass, kRight, 0.45f)
            .Turned(turn)
            .On(kPit + turn * kForward * (kPitWidth / 2));
        m.Add(Cylinder(0.28f, 0.76f, 0.1f, 8), kYellow).On(kPit + turn * Vec3{1, 0, 1} * (kPitWidth / 2));
    }
}

void DescribeSlideTower(MeshBuilder& m) {
    // At 2.9 high, the poles reach 0.05 into the roof, which begins at 2.85.
    m.Add(Cylinder(0.09f, 2.9f, 0, 6), kCream).On(kTower + Vec3{0.52f, 0, 0.52f}).Around(4, kUp, kTower);
    m.Add(RoundedBox({1.3f, 0.18f, 1.3f}, 0.06f), kTeal).At(kTower + kUp * kDeckHeight);
    m.Add(Lathe({{0, 0}, {0.95f, 0, Corner::Hard}, {0.35f, 0.45f}, {0, 0.9f}}, 12), kRed)
        .Striped(kCream, 6)
        .At(kTower + kUp * 2.85f);
    m.Add(Sphere(0.13f, 6), kYellow).At(kTower + kUp * 3.8f);

    const Vec3 ladder = kTower + Vec3{0, 0.75f, -1};
    m.Add(Box({0.1f, 1.7f, 0.1f}), kOrange)
        .Turned({26, 0, 0})
        .At(ladder - kRight * 0.4f)
        .Repeated(2, kRight * 0.8f);
    // The rungs climb along the slope of the rails: 0.156 / 0.32 is the tangent of their 26
    // degrees. A new angle needs a new step.
    m.Add(Box({0.8f, 0.08f, 0.16f}), kCream)
        .At(ladder + Vec3{0, -0.45f, -0.22f})
        .Repeated(4, {0, 0.32f, 0.156f});

    // Half the chute's length, 0.95, at 28 degrees gives 0.84 across and 0.45 up. Its upper end
    // thus meets the deck at about x = 0.99, y = 1.53, and its lower end hangs over the middle of
    // the pit at x = -0.69, y = 0.63, just above the walls.
    const Vec3 chute = kTower + Vec3{-1.45f, kDeckHeight - 0.42f, 0};
    m.Add(Box({1.9f, 0.08f, 0.8f}), kYellow).Turned({0, 0, 28}).At(chute);
    m.Add(RoundedBox({1.95f, 0.24f, 0.12f}, 0.05f), kOrange)
        .Turned({0, 0, 28})
        .At(chute + Vec3{0, 0.06f, -0.42f})
        .Repeated(2, kForward * 0.84f);
}

}  // namespace

// Wraps after seven: index 9 gives blue, as index 2 does.
Color ToyColor(int index) {
    constexpr Color kColors[] = {kRed, kYellow, kBlue, kGreen, kPink, kOrange, kPurple};
    return kColors[index % std::size(kColors)];
}

MeshRef UpgradeDeskModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({2.9f, 1, 1}, 0.14f), kPurple).ShadedBelow().On({0, 0, 0});
        // 0.96 + 0.16 puts the top of the counter at 1.12, the height at which the chart and the
        // trophy stand.
        m.Add(RoundedBox({3.15f, 0.16f, 1.2f}, 0.07f), kCream).On({0, 0.96f, 0});
        m.Add(Box({2.94f, 0.1f, 1.04f}), kGold).At({0, 0.14f, 0});
        m.Add(Extrusion(StarOutline(5, 0.3f, 0.14f), 0.08f), kGold)
            .At({-0.8f, 0.56f, -0.52f})
            .Repeated(3, {0.8f, 0, 0});
        // A chart that only goes up, and a trophy.
        for (int bar = 0; bar < 3; ++bar) {
            const auto step = static_cast<float>(bar);
            m.Add(Box({0.2f, 0.2f + 0.2f * step, 0.2f}), Mix(kLime, kGreen, step / 2))
                .On({-1.25f + 0.25f * step, 1.12f, -0.1f});
        }
        m.Add(Lathe({{0.2f, 0},
                     {0.05f, 0.1f},
                     {0.06f, 0.24f},
                     {0.24f, 0.4f},
                     {0.27f, 0.62f, Corner::Hard},
                     {0, 0.5f}},
                    8),
              kGold)
            .At({1.05f, 1.12f, -0.1f});
        // Lifted 0.005 off the counter, as two faces at one height would flicker.
        m.Add(Tile({0.6f, 0.42f}), kGlass).Turned({0, 8, 0}).At({0.1f, 1.125f, -0.15f});
    });
}

MeshRef UpgradeArrowModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Extrusion(
                  {{0, 0.55f}, {-0.5f, 0}, {-0.22f, 0}, {-0.22f, -0.5f}, {0.22f, -0.5f}, {0.22f, 0}, {0.5f, 0}},
                  0.26f, 0.05f),
              kGreen)
            .Gradient(kLime);
    });
}

MeshRef LoungeRugModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr Color kRings[] = {kPurple, kCream, kLilac};
        for (int ring = 0; ring < 3; ++ring) {
            const auto step = static_cast<float>(ring);
            // Each smaller disc lies 0.008 above the last so that it shows: radius 2.6, 2.44 and
            // 2.28 at heights 0.012, 0.02 and 0.028.
            m.Add(Disc(2.6f - 0.16f * step, 28), kRings[ring]).At({0, 0.012f + 0.008f * step, 0});
        }
    });
}

MeshRef TreadmillModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({1.4f, 0.26f, 1.8f}, 0.1f), kOrange).On({0, 0, 0});
        m.Add(Box({1, 0.04f, 1.64f}), kRubber).Banded(kDarkSteel, kForward, 0.2f).At({0, 0.27f, 0});
        m.Add(Tube({{0.62f, 0.2f, 0.75f}, {0.62f, 1.2f, 0.7f}, {0.62f, 1.15f, -0.1f}}, 0.06f, 5), kSteel)
            .MirroredX();
        m.Add(RoundedBox({1.4f, 0.5f, 0.16f}, 0.06f), kOrange).Turned({35, 0, 0}).At({0, 1.35f, 0.72f});
        m.Add(Box({1, 0.3f, 0.18f}), kMint).Turned({35, 0, 0}).At({0, 1.36f, 0.71f});
        m.Add(Extrusion(BoltOutline(), 0.14f), kYellow).Turned({25, 0, 0}).At({0, 2.05f, 0.95f});
    });
}

MeshRef BeachBallModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Raised by its radius, so that the ball rests on y = 0 and a slot's height can simply be
        // that of the board under it.
        m.Add(Sphere(kBallDiameter / 2, 12), kMainPaint)
            .Striped(kWhite, 3)
            .Turned({-30, 0, 20})
            .At(kUp * (kBallDiameter / 2));
    });
}

MeshRef BallShelfModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({2.5f, 0.55f, 0.6f}), kTeal).ShadedBelow().On({0, 0, -0.3f});
        m.Add(Box({2.5f, 1.1f, 0.6f}), kTeal).ShadedBelow().On({0, 0, 0.3f});
        m.Add(RoundedBox({2.56f, 0.1f, 0.66f}, 0.04f), kCream)
            .At({0, 0.55f, -0.3f})
            .Repeated(2, {0, 0.55f, 0.6f});
        m.Add(Extrusion({{-0.68f, 0}, {0.68f, 0}, {0.68f, 1.5f}, {0.3f, 1.5f}, {-0.68f, 0.75f}}, 0.14f, 0.03f),
              kYellow)
            .Turned({0, -90, 0})
            .At({1.32f, 0, 0})
            .MirroredX();
    });
}

// Takes 0 to 7, four to a row. Index 5 is row 1, column 1: x = -0.9 + 0.6 = -0.3, y = 0.6 + 0.55 =
// 1.15, z = 0.3. The heights are the tops of the shelf's two boards, and the spacing of 0.6 leaves
// 0.07 between balls 0.53 wide.
Vec3 BallShelfSlot(int index) {
    constexpr int kRow = kShelfBallCount / 2;
    const int row = index / kRow;
    const auto tier = static_cast<float>(row);
    return {-0.9f + 0.6f * static_cast<float>(index % kRow), 0.6f + 0.55f * tier, -0.3f + 0.6f * tier};
}

MeshRef PlayCornerModel() {
    return CachedMesh([](MeshBuilder& m) {
        DescribePitWalls(m);
        DescribeSlideTower(m);
    });
}

MeshRef PlayMatAndBallsModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr int kAcross = 7;
        constexpr float kPitch = 0.38f;
        m.Add(BuildMesh([](MeshBuilder& mat) {
             LayTiles(mat, kPlayArea, Vec2{0.9f}, kMint, kLime);
         })).At(kUp * 0.02f);
        // The balls' centres lie at 0.36 to 0.52 and their radius is 0.23, so they dip through
        // this dark sheet, which fills the gaps between them.
        m.Add(Tile(Vec2{kPitWidth}), kNavy).At(kPit + kUp * 0.3f);
        // The fixed seed gives the same scatter at each build. Adding or reordering draws changes
        // the whole pattern.
        Random scatter(5);
        for (int i = 0; i < kAcross * kAcross; ++i) {
            // Whole-number division puts the cells at -3 to 3 around the pit's middle. The
            // outermost centres are 3 * 0.38 = 1.14 away, and nudge and radius bring that to 1.43,
            // within the pit's half width of 1.5.
            const Vec3 cell{i % kAcross - kAcross / 2, 0, i / kAcross - kAcross / 2};
            const Vec3 nudge{scatter.Float(-0.06f, 0.06f), scatter.Float(0.36f, 0.52f),
                             scatter.Float(-0.06f, 0.06f)};
            m.Add(Sphere(0.23f, 7), ToyColor(scatter.Int(0, 7))).At(kPit + cell * kPitch + nudge);
        }
    });
}

MeshRef PlaySiteModel() {
    return CachedMesh([](MeshBuilder& m) {
        Cover(m, kPlayArea, Mix(kWood, kCream, 0.45f), 0.012f);
        const Vec2 half = kPlayArea.max;
        m.Add(Tile({2 * half.x, 0.16f}), kYellow)
            .Banded(kInk, {1, 0, 1}, 0.25f)
            .At({0, 0.02f, half.y})
            .MirroredZ();
        // 0.004 higher than the other pair, since the strips cross at the corners; both lie above
        // the ground cover at 0.012.
        m.Add(Tile({0.16f, 2 * half.y}), kYellow)
            .Banded(kInk, {1, 0, 1}, 0.25f)
            .At({half.x, 0.024f, 0})
            .MirroredX();
        m.Add(TrafficConeModel()).Scaled(0.8f).At(OnFloor(half - 0.4f)).MirroredX();
        m.Add(RoadBarrierModel()).Scaled(0.8f).At({0, 0, half.y - 0.4f});
        m.Add(RoadBarrierModel()).Scaled(0.8f).Turned({0, 90, 0}).At({0.35f - half.x, 0, -0.4f});
        m.Add(CartonModel()).Turned({0, 14, 0}).At({0.9f, 0, -0.3f});
        m.Add(CartonModel()).Scaled(0.8f).Turned({0, -20, 0}).At({-0.5f, 0, -0.1f});
        m.Add(BeachBallModel(), kRed).At({-1.4f, 0, 0.4f});
    });
}

}  // namespace spud
