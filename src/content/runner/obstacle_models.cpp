/*
 * Builds the meshes of the obstacles out of simple solids. Each Describe function adds its parts
 * to a MeshBuilder for a given width, and the public functions at the end pass it to
 * MadeToMeasure; the two models of fixed size go through CachedMesh instead. Heights and depths
 * come from the header's constants, so parts are placed relative to those and not to each other.
 * Offsets of a few hundredths keep flat details in front of the surface they decorate.
 */
#include "content/runner/obstacle_models.h"

#include "content/runner/piece_parts.h"

namespace spud {
namespace {

using namespace palette;

// The part is returned so that the caller can still place or mirror it.
MeshPart& AddWarningBox(MeshBuilder& m, Vec3 size) {
    return m.Add(Box(size), kRed).Banded(kWhite, {1, 1, 1}, 0.4f);
}

/// A scowl on a surface that faces -z.
void AddAngryEyes(MeshBuilder& m, Vec3 at) {
    // One eye is described, on the +x side, and mirrored for the other.
    m.Add(Ellipsoid({0.62f, 0.62f, 0.24f}, 8), kWhite).At(at + Vec3{0.42f, 0, 0}).MirroredX();
    // The white is 0.24 deep and so reaches 0.12 forward; at 0.14 the pupil lies just in front of
    // it.
    m.Add(Disc(0.15f, 8), kInk).Turned(-kAlongZ).At(at + Vec3{0.37f, -0.04f, -0.14f}).MirroredX();
    // The turn of 22 degrees raises the brow's outer end and lowers the inner one, which makes the
    // scowl.
    m.Add(Box({0.78f, 0.2f, 0.3f}), kInk).Turned({0, 0, 22}).At(at + Vec3{0.42f, 0.27f, -0.03f}).MirroredX();
}

std::vector<Vec2> SawOutline(float radius) {
    constexpr int kTeeth = 12;
    std::vector<Vec2> outline;
    for (int i = 0; i < kTeeth; ++i) {
        const float angle = 2 * kPi * static_cast<float>(i) / kTeeth;
        const Vec2 out{std::cos(angle), std::sin(angle)};
        // Tip and notch lie on the same ray, so a tooth has one straight radial edge and one
        // slanting edge. For radius 1 the first points are (1, 0) and (0.76, 0), and the next tip
        // follows at 30 degrees.
        outline.insert(outline.end(), {out * radius, out * radius * 0.76f});
    }
    return outline;
}

void DescribeMasherHead(MeshBuilder& m, float width) {
    // The count is rounded down: a width of 3.5 gives 6 bars, and one below 0.55 gives none.
    InRow(m.Add(Box({0.3f, 0.3f, kMasherDepth - 0.1f}), kSteel), static_cast<int>(width / 0.55f), width,
          {0, 0.15f, 0});
    // The parts overlap upwards to close the seams: this band ends at 0.8 where the head begins at
    // 0.65, and the collar ends at 2.3 where the rod begins at 2.2.
    AddWarningBox(m, {width, 0.5f, kMasherDepth}).On({0, 0.3f, 0});
    m.Add(RoundedBox({width - 0.2f, 1.3f, kMasherDepth - 0.2f}, 0.25f), kRed).On({0, 0.65f, 0});
    // This z, -1.1, is the head's front face, as the head is kMasherDepth - 0.2 deep.
    AddAngryEyes(m, {0, 1.3f, 0.1f - kMasherDepth / 2});
    m.Add(Cone(0.8f, 0.5f, 0.35f), kDarkSteel).On({0, 1.95f, 0});
    m.Add(Cylinder(0.26f, 3.2f, 0, 8), kSteel).On({0, 2.2f, 0});
}

void DescribeSawBlades(MeshBuilder& m, float width) {
    const float radius = width / 2;
    const float z = kSawDepth / 2 - 0.15f;
    m.Add(Extrusion(SawOutline(radius), 0.12f), kWhite).At({0, 0, -z});
    // Half of the 30 degrees between two teeth, so that this blade's tips show in the gaps of the
    // other.
    m.Add(Extrusion(SawOutline(radius), 0.12f), kSteel).Turned({0, 0, 15}).At({0, 0, z});
    // The drum stays inside the notches at 0.76 of the radius, so the teeth remain visible all
    // round.
    m.Add(Cylinder(radius * 0.66f, kSawDepth - 0.1f, 0, 16), kRed).Turned(kAlongZ);
    // From the front, the layers must keep their order: the drum ends at 0.55, these marks lie at
    // 0.57 and the hub ends at 0.65. Lengthwise the marks cover 0.17 to 0.59 of the radius,
    // between hub and drum edge.
    m.Add(Quad({radius * 0.16f, radius * 0.42f}), kWhite)
        .At({0, radius * 0.38f, 0.03f - kSawDepth / 2})
        .Around(5, kForward);
    m.Add(Cylinder(radius * 0.18f, kSawDepth + 0.1f, 0, 6), kInk).Turned(kAlongZ);
}

void DescribeHammerHead(MeshBuilder& m, float width) {
    const float radius = width / 2;
    m.Add(Cylinder(radius - 0.12f, kHammerHeight - 0.4f), kRed).Banded(kWhite, kUp, 0.45f).On({0, 0.2f, 0});
    // One cap is repeated at the top: its copy starts at 2.4 and ends at kHammerHeight.
    m.Add(Cylinder(radius, 0.6f, 0.15f), kRed).On({0, 0, 0}).Repeated(2, {0, kHammerHeight - 0.6f, 0});
    // One long star serves both ends, standing out by 0.02 at each, while the rest is hidden in
    // the body.
    m.Add(Extrusion(StarOutline(6, radius * 0.65f, radius * 0.35f), kHammerHeight + 0.04f), kWhite)
        .Turned(kAlongZ)
        .At({0, kHammerHeight / 2, 0});
}

void DescribeWall(MeshBuilder& m, float width) {
    constexpr int kCourses = 4;
    constexpr float kCourse = 0.52f;
    constexpr float kJoint = 0.08f;
    // Whole bricks have to fill the width, so their length is adjusted: 3.5 gives 3 bricks of
    // about 1.17. A narrow wall still gets one, which also avoids a division by zero.
    const float brick = width / std::max(1.0f, std::round(width / 1.2f));
    // The cream core is 0.05 shallower than the bricks on either face and shows between them as
    // mortar.
    m.Add(Box({width - 0.1f, kCourses * kCourse, kWallDepth - 0.2f}), kCream).On({0, 0, 0});
    // Counts on across the courses, so the three shades do not start afresh in each.
    int laid = 0;
    for (int course = 0; course < kCourses; ++course) {
        // Odd courses begin half a brick further left, and both ends are clipped to the wall: at
        // 3.5 wide they hold two halves around two whole bricks. Stopping a joint early keeps a
        // rounding error from adding a last brick of no or negative width.
        for (float x = -width / 2 - (course % 2) * brick / 2; x < width / 2 - kJoint; x += brick) {
            const float left = std::max(x, -width / 2);
            const float right = std::min(x + brick, width / 2);
            m.Add(Box({right - left - kJoint, kCourse - kJoint, kWallDepth - 0.1f}),
                  Mix(kRed, kDarkRed, (laid++ % 3) * 0.3f))
                .On({(left + right) / 2, course * kCourse, 0});
        }
    }
    AddWarningBox(m, {width, kWallHeight - kCourses * kCourse, kWallDepth}).On({0, kCourses * kCourse, 0});
}

void DescribeRollerDrum(MeshBuilder& m, float width) {
    constexpr float kSpike = 0.5f;
    // Leaves 0.25 at either end for the frame's cheeks, which are 0.26 thick, so the drum just
    // reaches into them.
    const float length = width - 0.5f;
    const int rings = std::max(2, static_cast<int>(length / 0.75f));
    m.Add(Cylinder(kRollerRadius - kSpike + 0.1f, length, 0, 10), kRed)
        .Banded(kWhite, kUp, 0.5f)
        .Turned(kAlongX);
    for (int ring = 0; ring < rings; ++ring) {
        // Five spikes stand 72 degrees apart, so 36 puts those of the next ring in the gaps.
        const Quat stagger = Euler(ring * 36.0f, 0, 0);
        // A spike's middle is half its length below kRollerRadius: the tip ends at 1.05 and the
        // foot at 0.55, sunk into the drum of radius 0.65.
        const Vec3 at{((ring + 0.5f) / rings - 0.5f) * length, kRollerRadius - kSpike / 2, 0};
        m.Add(Cone(0.22f, 0, kSpike, 0, 5), kDarkSteel)
            .Gradient(kWhite)
            .Turned(stagger)
            .At(stagger * at)
            .Around(5, kRight);
    }
}

void DescribeRollerFrame(MeshBuilder& m, float width) {
    const Mesh cheek = Extrusion(
        {{-0.9f, 0}, {0.9f, 0}, {0.35f, kRollerRadius + 0.4f}, {-0.35f, kRollerRadius + 0.4f}}, 0.26f, 0.06f);
    // The outline is drawn facing z, so it is turned to face x; its outer side then lies at width
    // / 2.
    m.Add(cheek, kDarkRed).Turned({0, 90, 0}).At({width / 2 - 0.13f, 0, 0}).MirroredX();
}

void DescribeDangerPatch(MeshBuilder& m, float width, float depth) {
    m.Add(Tile({width, depth}), kRed).Banded(kWhite, {1, 0, 1}, 0.4f).At({0, 0.03f, 0});
    // Lying 0.03 above the striped tile, it leaves a border of 0.25 at the sides and 0.3 in front
    // and behind.
    m.Add(Tile({width - 0.5f, depth - 0.6f}), kMainPaint).At({0, 0.06f, 0});
}

void DescribeBinPit(MeshBuilder& m, float width) {
    constexpr float kRim = 0.35f;
    AddWarningBox(m, {width, 0.25f, kRim}).On({0, 0, (kBinDepth - kRim) / 2}).MirroredZ();
    // The side rims are shorter by two rim widths to fit between the front and back ones.
    AddWarningBox(m, {kRim, 0.25f, kBinDepth - 2 * kRim}).On({(width - kRim) / 2, 0, 0}).MirroredX();
    // The floor cannot be cut, so the depth is painted on: a far wall that fades into the dark.
    m.Add(Quad({width - kRim, kBinDepth - kRim}), kBlack).Gradient(kInk).Turned(kAlongZ).At({0, 0.05f, 0});
    // The teeth stand on the near rim, from its top at 0.25 up to 0.55.
    InRow(m.Add(Cone(0.2f, 0, 0.3f, 0, 4), kWhite), static_cast<int>(width / 0.55f), width - 0.3f,
          {0, 0.4f, (kRim - kBinDepth) / 2});
}

void DescribeBinLid(MeshBuilder& m, float width) {
    constexpr float kHeight = 2.5f;
    m.Add(RoundedBox({width, kHeight, 0.3f}, 0.14f), kRed).On({0, 0, 0});
    m.Add(Disc(0.92f), kWhite).Turned(-kAlongZ).At({0, 1.1f, -0.17f});
    // Count and span match the pit's teeth, so both rows have the same spacing; change them
    // together.
    InRow(m.Add(Cone(0.22f, 0, 0.5f, 0, 4), kWhite).Turned(-kAlongZ), static_cast<int>(width / 0.55f),
          width - 0.3f, {0, kHeight - 0.25f, -0.4f});
    AddAngryEyes(m, {0, kHeight + 0.22f, 0});
}

}  // namespace

MeshRef MasherHeadModel(float width) { return MadeToMeasure<DescribeMasherHead>(width); }

MeshRef MashModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Lump({2.4f, 0.6f, 2}, 3, 0.2f), kMainPaint).At({0, 0.08f, 0});
        m.Add(Lump({0.8f, 0.45f, 0.6f}, 5, 0.15f, 6), kMainPaint).At({1.45f, 0.08f, 0.3f}).Around(5);
    });
}

MeshRef SawBladesModel(float width) { return MadeToMeasure<DescribeSawBlades>(width); }

MeshRef SwingBallModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Sphere(kSwingRadius - 0.2f, 12), kRed).Banded(kWhite, {0.5f, 1, 0}, 0.42f);
        m.Add(Cone(0.26f, 0, 0.55f, 0, 6), kDarkSteel)
            .Gradient(kWhite)
            .Turned(-kAlongX)
            .At({kSwingRadius - 0.05f, 0, 0})
            .Around(8);
        // The upper ring leans out at 45 degrees, with the feet sunk in the ball.
        m.Add(Cone(0.24f, 0, 0.5f, 0, 6), kDarkSteel)
            .Gradient(kWhite)
            .Turned({0, 0, -45})
            .At({0.78f, 0.78f, 0})
            .Around(5);
        m.Add(Cone(0.45f, 0.2f, 0.5f, 0, 8), kDarkSteel).At({0, kSwingRadius - 0.1f, 0});
    });
}

MeshRef HammerHeadModel(float width) { return MadeToMeasure<DescribeHammerHead>(width); }
MeshRef WallModel(float width) { return MadeToMeasure<DescribeWall>(width); }
MeshRef RollerDrumModel(float width) { return MadeToMeasure<DescribeRollerDrum>(width); }
MeshRef RollerFrameModel(float width) { return MadeToMeasure<DescribeRollerFrame>(width); }
MeshRef BinPitModel(float width) { return MadeToMeasure<DescribeBinPit>(width); }
MeshRef BinLidModel(float width) { return MadeToMeasure<DescribeBinLid>(width); }
MeshRef DangerPatchModel(Vec2 size) { return MadeToMeasure<DescribeDangerPatch>(size.x, size.y); }

}  // namespace spud
