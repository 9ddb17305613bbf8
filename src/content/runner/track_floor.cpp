/*
 * Lays the visible floor of a track, with its rails, posts and start line, and places the tagged
 * floor marker. AddTrackFloor repeats one cached segment from behind the start until `end` is
 * covered. AddPaving and PavingMaterial belong together: the mesh alternates main and accent
 * paint, and the material supplies both shades for a theme and storey, so the same mesh serves
 * every theme.
 */
#include "content/runner/track_floor.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "content/runner/track_measures.h"
#include "platform/render/mesh_builder.h"
#include "runner/floors.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

using namespace palette;
using track::kHalfWidth;

constexpr float kSegmentLength = 20;
constexpr float kTileLength = 2.5f;
constexpr int kTilesAcross = 4;
constexpr float kRailWidth = 0.5f;
// The middle of the rail, which lies wholly outside the paved width.
constexpr float kRailX = kHalfWidth + kRailWidth / 2;
constexpr float kStartLineZ = 4.5f;

// One entry of the table below, whose rows must follow the order of Theme because its value
// indexes them.
struct FloorColors {
    Color ground;
    Color deck;
};

/// By theme: cool mid tones, on which both brown and peeled potatoes stand out.
constexpr FloorColors kFloorColors[kThemeCount] = {
    {Hex(0x5B9BE6), Hex(0x9A7FE8)}, {Hex(0x648CE4), Hex(0x35BFA6)}, {Hex(0x45B4DC), Hex(0x9A7FE8)},
    {Hex(0x3FB3B8), Hex(0x7C86E0)}, {Hex(0x58A6DF), Hex(0x35BFA6)},
};

MeshRef SegmentModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr float kPostGap = 5;
        // Four posts, at 0, 5, 10 and 15. The one at 20 belongs to the next segment, so none is
        // doubled at a joint.
        constexpr int kPosts = static_cast<int>(kSegmentLength / kPostGap);
        AddPaving(m, kSegmentLength);
        // Runs from the ground at -3 up to -0.1, just short of the paving, so that the two
        // surfaces do not coincide.
        m.Add(Box({2 * (kHalfWidth + kRailWidth), -kGroundY - 0.1f, kSegmentLength}), kMainPaint.Shaded(0.8f))
            .ShadedBelow()
            .On({0, kGroundY, kSegmentLength / 2});
        m.Add(RoundedBox({0.75f, 0.7f - kGroundY, 0.75f}, 0.16f), kMainPaint.Shaded(0.72f))
            .On({kRailX, kGroundY, 0})
            .Repeated(kPosts, kForward * kPostGap)
            .MirroredX();
        // Set 0.02 below the top of the post, which leaves no gap under the dome.
        m.Add(Dome(0.3f, 8), kYellow).At({kRailX, 0.68f, 0}).Repeated(kPosts, kForward * kPostGap).MirroredX();
    });
}

MeshRef StartLineModel() {
    return CachedMesh([](MeshBuilder& m) {
        constexpr int kSquares = 14;
        constexpr float kSide = 2 * kHalfWidth / kSquares;
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < kSquares; ++column) {
                // The middle of the square, counted from the corner. Taking off kHalfWidth and one
                // kSide below centres both rows on the model's origin.
                const Vec2 at = (Vec2{column, row} + 0.5f) * kSide;
                m.Add(Tile({kSide, kSide}), (row + column) % 2 ? kNavy : kWhite)
                    .At({at.x - kHalfWidth, 0.02f, at.y - kSide});
            }
        }
        // Flags rather than an arch, which would hide the first potatoes from the camera.
        m.Add(Cylinder(0.1f, 3.6f, 0, 8), kWhite).On({kRailX, 0.5f, 0.5f}).MirroredX();
        m.Add(Sphere(0.22f, 8), kGold).At({kRailX, 4.2f, 0.5f}).MirroredX();
        m.Add(Extrusion({{0, 0}, {-1.7f, 0.6f}, {0, 1.2f}}, 0.08f), kGreen)
            .At({kRailX, 2.75f, 0.5f})
            .MirroredX();
    });
}

}  // namespace

Material PavingMaterial(Theme theme, Storey storey) {
    const FloorColors& colors = kFloorColors[static_cast<int>(theme)];
    const Color color = storey == Storey::Deck ? colors.deck : colors.ground;
    return {.color = color, .accent = Mix(color, kWhite, 0.14f), .gloss = 0.05f};
}

void AddPaving(MeshBuilder& m, float length) {
    // Tiles are stretched to fill `length` exactly: 20 gives 8 rows of 2.5, while 6 gives 2 rows
    // of 3. A length under 1.25 rounds to no rows. The even 8 also lets the chequers run on
    // unbroken from segment to segment.
    const int rows = static_cast<int>(std::round(length / kTileLength));
    const Vec2 tile{2 * kHalfWidth / kTilesAcross, length / static_cast<float>(rows)};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTilesAcross; ++column) {
            const Vec2 at = (Vec2{column, row} + 0.5f) * tile;
            m.Add(Tile(tile), (row + column) % 2 ? kMainPaint : kAccentPaint).At({at.x - kHalfWidth, 0, at.y});
        }
    }
    m.Add(Cylinder(0.3f, length, 0, 8), kWhite).Turned({90, 0, 0}).At({kRailX, 0.12f, length / 2}).MirroredX();
}

void AddFloorMarker(Object& parent, Vec3 top) {
    // Set so that the marker's height plus kRideHeight equals the floor's top plus kPotatoHeight.
    parent.AddChild("Zemin", top + kUp * (track::kPotatoHeight - kRideHeight)).tag = track_tags::kFloor;
}

void AddTrackFloor(Object& parent, Theme theme, float end) {
    Object& floor = parent.AddChild("Track");
    AddFloorMarker(floor, Vec3{0});
    // Starts one segment behind the start, and the last may overrun: an `end` of 50 gives segments
    // at -20, 0, 20 and 40, reaching 60.
    for (float z = -kSegmentLength; z < end; z += kSegmentLength) {
        AddModel(floor, "Segment", SegmentModel(), {0, 0, z}, PavingMaterial(theme, Storey::Ground));
    }
    AddModel(floor, "StartLine", StartLineModel(), {0, 0, kStartLineZ}, {.gloss = 0.05f});
}

}  // namespace spud
