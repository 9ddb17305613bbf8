/*
 * Builds the meshes for the end of a track out of simple solids: the arch and its banner, the
 * coasters, the stall, the paying hand and the pennant. Each public function describes its mesh to
 * CachedMesh, and the helpers above them add the parts that recur or need some reckoning, such as
 * chequers, balloons, awning and bills. Fronts face -z, so whatever must show on a face is set
 * slightly further to -z than the face.
 */
#include "content/runner/finish_models.h"

#include "content/art/palette.h"
#include "content/art/potato_models.h"
#include "content/runner/track_measures.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// The posts have a radius of 0.42, so they stand just 0.03 clear of the track.
constexpr float kPostX = track::kHalfWidth + 0.45f;

/// Squares in rows as wide as the track. The first row's middle is at `start`.
void AddChequers(MeshBuilder& m, const Mesh& square, float size, Vec3 start, Vec3 rowStep, int rows) {
    // The number of columns has to be even, since each of the two passes below lays half of them.
    // Rounding absorbs a quotient that falls just short of a whole number.
    const int columns = static_cast<int>(std::lround(2 * track::kHalfWidth / size));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 2; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * size - track::kHalfWidth;
            // One pass lays every second square, which all share a colour. On a track 10 wide with
            // squares of 1, the first pass runs from -4.5 to 3.5 and the second from -3.5 to 4.5.
            m.Add(square, (row + column) % 2 == 0 ? kWhite : kInk)
                .At(start + rowStep * static_cast<float>(row) + kRight * x)
                .Repeated(columns / 2, {2 * size, 0, 0});
        }
    }
}

/// A bunch on strings from `knot`, and its twin across the track.
void AddBalloons(MeshBuilder& m, Vec3 knot) {
    const std::pair<Vec3, Color> balloons[] = {
        {{-0.6f, 2, -0.3f}, kYellow}, {{0.65f, 2.2f, -0.1f}, kGem}, {{0, 3.2f, 0.3f}, kPink}};
    for (const auto& [offset, color] : balloons) {
        m.Add(Tube({knot, knot + offset}, 0.03f, 3), kCream).MirroredX();
        m.Add(Ellipsoid({1.25f, 1.5f, 1.25f}), color).At(knot + offset).MirroredX();
    }
}

void AddAwning(MeshBuilder& m, Vec3 center) {
    constexpr int kStripes = 9;
    constexpr float kStripe = 1.25f;
    const Quat slope = Euler(-28, 0, 0);
    for (int i = 0; i < kStripes; ++i) {
        const Color color = i % 2 == 0 ? kRed : kCream;
        constexpr int kMiddleStripe = kStripes / 2;
        // Stripe 4 of 0 to 8 is on the centre and the outer ones are 5 away, 11.25 across in all.
        // The count must stay odd for the awning to be centred and to end in red on both sides.
        const Vec3 middle = center + kRight * (kStripe * static_cast<float>(i - kMiddleStripe));
        m.Add(Box({kStripe, 0.2f, 3.2f}), color).Turned(slope).At(middle);
        // A rounded end for the stripe. Its offset is turned with the slope, which keeps it on the
        // front edge, 1.6 from the middle.
        m.Add(Cylinder(kStripe / 2, 0.16f), color)
            .Turned({70, 0, 0})
            .At(middle + slope * Vec3{0, -0.1f, -1.6f});
    }
}

void AddBill(MeshBuilder& m, float degrees, float z) {
    const Quat turn = Euler(0, 0, degrees);
    // Swings the bill about a point in the palm, so that several angles make a fan. At 0 degrees
    // its middle is at (-1.65, 0.1), at -48 at about (-1.27, 0.95). Each bill needs a z of its own
    // to lie in front of or behind the others.
    const Vec3 middle = Vec3{-0.5f, 0.1f, z} + turn * Vec3{-1.15f, 0, 0};
    m.Add(Box({2.7f, 1.35f, 0.04f}), kGreen).Turned(turn).At(middle);
    m.Add(Box({2.4f, 1.05f, 0.06f}), kDarkGreen).Turned(turn).At(middle);
    // The three layers are 0.04, 0.06 and 0.08 thick about the same middle plane, so each stands
    // 0.01 proud of the one before, on both sides.
    m.Add(Cylinder(0.38f, 0.08f), kMint).Turned({90, 0, 0}).At(middle + turn * Vec3{-0.3f, 0, 0});
}

}  // namespace

MeshRef FinishArchModel() {
    return CachedMesh([](MeshBuilder& m) {
        AddChequers(m, Tile({1, 1}), 1, {0, 0.03f, -1}, {0, 0, 1}, 3);
        // The post starts 3 below the floor and ends at 8.2, inside the ball on top.
        m.Add(Cylinder(0.42f, 11.2f), kCream).Banded(kRed, {0.5f, 1, 0}, 0.8f).On({kPostX, -3, 0}).MirroredX();
        m.Add(Sphere(0.62f), kGold).At({kPostX, 8.5f, 0}).MirroredX();
        AddBalloons(m, {kPostX + 0.6f, 1.5f, -0.6f});
    });
}

MeshRef FinishBannerModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({2 * kPostX, 2.5f, 0.5f}, 0.2f), kRed);
        // Each start is the lower of two rows, so the bands are at 0.825 and 1.075 on either side
        // of the middle. They float 0.02 in front of the banner's face.
        for (const float y : {-1.075f, 0.825f}) {
            AddChequers(m, Quad({0.25f, 0.25f}), 0.25f, {0, y, -0.27f}, {0, 0.25f, 0}, 2);
        }
    });
}

MeshRef CoasterModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Disc(0.6f, 28), kCream).At({0, 0.015f, 0});
        // Slightly higher than the cream disc, so the two don't flicker through each other.
        m.Add(Disc(0.52f, 28), kMainPaint).At({0, 0.025f, 0});
    });
}

MeshRef StallModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({9.6f, 1.1f, 6}, 0.15f), kCream).Banded(kTeal, kRight, 0.8f).On({0, 0, 0});
        // Centred half its thickness below kCounterHeight, so the upper face is exactly at the
        // height where the till is placed.
        m.Add(RoundedBox({10.2f, 0.3f, 6.5f}, 0.12f), kWood).At({0, kCounterHeight - 0.15f, 0});
        m.Add(Box({10, 13.5f, 0.4f}), kTeal).Banded(kTeal.Shaded(0.9f), kRight, 1).On({0, -3, 5.4f});
        m.Add(Cylinder(0.3f, 13.2f), kCream).On({5.1f, -3, 4.2f}).MirroredX();
        AddAwning(m, {0, 10.6f, 4.3f});
        for (const float y : {3.6f, 6.4f}) {
            m.Add(RoundedBox({10, 0.25f, 1.5f}, 0.08f), kWood).At({0, y, 4.5f});
            m.Add(FriesBucketModel()).Scaled(1.45f).At({3.95f, y + 0.12f, 4.4f}).MirroredX();
        }
        AddBalloons(m, {5.7f, 9.6f, 4.2f});
    });
}

MeshRef PayingHandModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 alongArm{0, 0, 90};
        AddBill(m, -48, 0.1f);
        AddBill(m, -24, 0);
        AddBill(m, 0, -0.1f);
        m.Add(Ellipsoid({2, 1.8f, 1.2f}, 12), kWhite).At({0.45f, -0.15f, 0});
        m.Add(Capsule(0.27f, 1.5f), kWhite)
            .Turned({0, 0, 100})
            .At({-0.35f, -0.3f, -0.35f})
            .Repeated(3, {0.2f, -0.36f, 0.05f});
        m.Add(Capsule(0.32f, 1.7f), kWhite).Turned({0, 0, 78}).At({-0.35f, 0.45f, -0.42f});
        m.Add(Cylinder(0.85f, 0.5f, 0.18f), kCream).Turned(alongArm).At({1.5f, -0.15f, 0});
        // The sleeve runs from 1.7 to 13.7, starting inside the cuff, and is long enough for the
        // arm to come in from the side.
        m.Add(Cylinder(0.92f, 12, 0.15f), kPurple).Turned(alongArm).At({7.7f, -0.15f, 0});
        m.Add(Sphere(0.18f, 6), kGold).At({2.2f, -0.1f, -0.9f});
    });
}

MeshRef PennantModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(0.08f, 2), kCream);
        // The pole reaches from -1 to 1, so the flag's upper corner meets its tip.
        m.Add(Extrusion({{0, 1}, {1.4f, 0.55f}, {0, 0.1f}}, 0.06f), kGold);
    });
}

}  // namespace spud
