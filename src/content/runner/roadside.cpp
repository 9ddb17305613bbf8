// What carries the posters: billboards beside the track, and the plane above it.

#include "content/runner/hazard.h"
#include "content/runner/piece_builders.h"
#include "content/runner/piece_parts.h"
#include "platform/animation/spin.h"
#include "platform/services/billboards.h"
#include "services/ads_at_plane.h"
#include "services/billboard_pool.h"

namespace spud {
namespace {

using namespace palette;

// Poster widths follow from this height and the format's aspect.
constexpr float kPosterHeight = 3.4f;

// The origin is the middle of the board, which stands out 0.25 beyond the poster on each side.
// Everything else is placed from the poster's edges, so the lamps and the ledge follow any width.
void DescribeHoarding(MeshBuilder& m, float width) {
    const float top = kPosterHeight / 2;
    m.Add(RoundedBox({width + 0.5f, kPosterHeight + 0.5f, 0.3f}, 0.14f), kWhite);
    m.Add(Box({width + 0.7f, 0.14f, 0.8f}), kNavy).At({0, -top - 0.3f, -0.2f});
    // The arm is drawn from the top edge forwards, and its mirrored copy gives the second lamp.
    // The domes below must keep to the same x and to the arm's end.
    m.Add(Tube({{0, 0, 0}, {0, 0.55f, -0.1f}, {0, 0.6f, -0.5f}}, 0.05f, 4), kNavy)
        .At({width / 4, top, 0})
        .MirroredX();
    m.Add(Dome(0.24f, 8), kYellow).Turned({-30, 0, 0}).At({width / 4, top + 0.48f, -0.55f}).MirroredX();
}

/// Makes `frame` borrow a poster, which is shown just before the middle of `model`, its only child.
void MakePicker(Object& frame, Object& model, PosterFormat format, float z) {
    model.AddChild("ads", {0, 0, z}).SetLocalScale(kPosterHeight);
    auto& picker = frame.Add<BillboardPicker>();
    // The picker has a slot for each format, and only the slot of this one is filled. The format's
    // number serves both as the index and as the picker's own type, so the two enums must keep the
    // same values.
    picker.models.resize(kPosterFormatCount);
    picker.models.at(static_cast<size_t>(format)) = model;
    picker.SetType(static_cast<BillboardPicker::TransformType>(format));
}

/// Holds the plane just under the top of the view, and climbs out of it before the banner would hide the track.
class PlaneClimb : public CameraWatcher {
    void Follow(Vec3 camera, float ahead) override {
        // From 48 metres ahead or more the convoy flies 4.5 below the camera's height, and from 14
        // or less 6 above it. Halfway, at 31, it is 0.75 above.
        const float height = camera.y + glm::mix(6.0f, -4.5f, glm::smoothstep(14.0f, 48.0f, ahead));
        // The height is a world one and the position local, so the parent's height is taken off. x
        // and z are set to 0 each time, so sideways flight has to come from the parent.
        Owner().SetLocalPosition({0, height - Owner().Parent()->Position().y, 0});
    }
};

/// Flies along +x.
MeshRef PlaneModel() {
    return CachedMesh([](MeshBuilder& m) {
        // The profile gives radius and height, from tail to nose; the turn lays its top towards
        // +x, so the nose ends at x = 1.7.
        m.Add(Lathe({{0, -2.5f}, {0.25f, -2.4f}, {0.62f, -0.6f}, {0.78f, 0.7f}, {0.7f, 1.5f}, {0, 1.7f}}, 10),
              kYellow)
            .Turned(-kAlongX);
        m.Add(Cylinder(0.76f, 0.5f, 0.12f, 10), kRed).Turned(kAlongX).At({1.5f, 0, 0});
        // The second copy is the upper wing, 1.7 higher and set 0.25 forward.
        m.Add(RoundedBox({1.3f, 0.2f, 5.6f}, 0.1f), kRed).At({0.6f, -0.4f, 0}).Repeated(2, {0.25f, 1.7f, 0});
        m.Add(Box({0.12f, 1.7f, 0.12f}), kWhite).Turned({0, 0, -8}).At({0.72f, 0.45f, 2}).MirroredZ();
        m.Add(RoundedBox({0.8f, 0.14f, 2.2f}, 0.07f), kRed).At({-2.1f, 0.1f, 0});
        m.Add(Extrusion({{-2.5f, 0}, {-1.4f, 0.2f}, {-2.1f, 1.25f}, {-2.6f, 1.25f}}, 0.16f), kRed);
        m.Add(Lump({0.75f, 0.95f, 0.75f}, 2, 0.08f, 8), kPotatoSkin).At({-0.45f, 0.85f, 0});
        m.Add(Sphere(0.17f, 6), kGlass).At({-0.15f, 1.02f, 0.2f}).MirroredZ();
        m.Add(Cylinder(0.3f, 0.2f, 0, 8), kRubber).Turned(kAlongZ).At({1, -1, 0.65f}).MirroredZ();
        m.Add(Box({0.1f, 0.6f, 0.1f}), kWhite).At({1, -0.7f, 0.52f}).MirroredZ();
    });
}

MeshRef PropellerModel() {
    return CachedMesh([](MeshBuilder& m) {
        // One blade stands off the hub and is copied round x, the axis about which the propeller
        // spins.
        m.Add(Ellipsoid({0.2f, 1.25f, 0.36f}, 6), kWhite).At({0, 0.65f, 0}).Around(3, kRight);
        m.Add(Dome(0.3f, 8), kInk).Turned(-kAlongX);
    });
}

constexpr PosterFormat kBannerFormat = PosterFormat::Ratio4x3;
constexpr float kBannerX = -7;  ///< from the plane

/// The cloth about its middle, with its tails and the ropes to the plane.
MeshRef BannerModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Half the poster plus a border of 0.15, which makes the cloth 3.7 high.
        const Vec2 half{AspectOf(kBannerFormat) * kPosterHeight / 2 + 0.15f, kPosterHeight / 2 + 0.15f};
        m.Add(Box({2 * half.x, 2 * half.y, 0.06f}), kWhite);
        // Each tail is half as high as the cloth, so the two copies fill its rear edge from bottom
        // to top.
        m.Add(Extrusion({{0, 0}, {0, half.y}, {-1.5f, half.y / 2}}, 0.06f), kRed)
            .At({-half.x, -half.y, 0})
            .Repeated(2, {0, half.y, 0});
        // Seen from the banner the plane is at x = 7, so the rope ends at 4.6, which is 2.4 behind
        // the plane's middle, near its tail. The second copy is turned half round x and runs from
        // the lower corner.
        m.Add(Tube({{half.x, half.y, 0}, {-kBannerX - 2.4f, 0, 0}}, 0.05f, 4), kInk).Around(2, kRight);
    });
}

}  // namespace

void BuildBillboard(Object& root, const PieceSpec& piece) {
    constexpr float kMiddleHeight = 3;
    // The variant is cast without a check, so it must be the number of a poster format.
    const auto format = static_cast<PosterFormat>(piece.variant);
    const float width = AspectOf(format) * kPosterHeight;
    // Turns the face in towards the track from either side.
    root.SetLocalEulerAngles({0, SideOf(piece.position.x) * 22, 0});
    Object& frame = root.AddChild("Frame", {0, kMiddleHeight, 0});
    frame.SetLocalEulerAngles({8, 0, 0});
    MakePicker(frame, AddModel(frame, "Hoarding", MadeToMeasure<DescribeHoarding>(width), {}, kEnamel), format,
               -0.2f);
    // The posts hang from the root, because the frame is tilted and AddPostFromGround needs an
    // upright parent. They stand 0.35 behind the board.
    for (const float side : {-1.0f, 1.0f})
        AddPostFromGround(root, {side * width / 4, kMiddleHeight, 0.35f}, 0.17f, kNavy);
}

void BuildPlane(Object& root, const PieceSpec& piece) {
    constexpr float kRange = 48;
    // The piece's own x is not used. The plane starts at -20.5 and the banner, 7 behind it, at
    // -27.5, so the middle of the convoy is at -24, half the range to the left.
    root.SetLocalPosition({-kRange / 2 - kBannerX / 2, piece.position.y, piece.position.z});
    auto& flight = root.Add<AdsAtPlane>();
    flight.X_Range = kRange;
    flight.Ucus_Time = 6;

    Object& convoy = root.AddChild("Convoy");
    convoy.Add<PlaneClimb>();
    Object& plane = AddUnshadowed(convoy, "Aircraft", PlaneModel());
    plane.Add<PartLoop>(
        [](float cycle) {
            // A quarter cycle ahead, Sway is at its peak where the height rises fastest, so the
            // nose points up in the climb and down in the descent.
            return PartPose{{0, 0.25f * Sway(cycle), 0}, 4 * Sway(cycle + 0.25f)};
        },
        2.2f);
    AddUnshadowed(plane, "Propeller", PropellerModel(), {1.85f, 0, 0}).Add<Spin>(Vec3{1000, 0, 0});
    Object& banner = convoy.AddChild("Banner");
    banner.Add<PartLoop>(
        [](float cycle) {
            // The banner bobs by the same amount and over the same 2.2 as the plane, so the ropes,
            // which are part of the cloth's mesh, keep meeting the tail.
            return PartPose{{kBannerX, 0.25f * Sway(cycle), 0}, 2 * Sway(cycle)};
        },
        2.2f);
    MakePicker(banner, AddUnshadowed(banner, "Cloth", BannerModel()), kBannerFormat, -0.1f);
}

}  // namespace spud
