// What the line must be steered round. A trigger is a little smaller than its model, so a near miss is a miss.

#include "content/art/effects.h"
#include "content/runner/hazard.h"
#include "content/runner/obstacle_models.h"
#include "content/runner/piece_builders.h"
#include "content/runner/piece_parts.h"
#include "platform/animation/spin.h"
#include "platform/physics/collider.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

using namespace palette;
namespace tags = track_tags;

// The whole amount comes off the width, so a near miss is forgiven by 0.15 on each side.
constexpr float kMercy = 0.3f;  ///< metres by which a trigger is narrower than its model
constexpr float kGirderRadius = 0.26f;

/// Makes `object` a trigger of this size whose bottom centre is at `base`.
BoxCollider& MakeTrigger(Object& object, std::string_view tag, Vec3 size, Vec3 base = Vec3{0}) {
    // Only the width is reduced; a caller that also wants mercy in depth takes it off the size it
    // passes. The collider is placed by its centre, so it is raised by half the height: a size of
    // {2, 1.8, 1} at the default base gives a box 1.7 wide with its centre at y = 0.9.
    object.tag = tag;
    return object.Add<BoxCollider>(size - Vec3{kMercy, 0, 0}, base + Vec3{0, size.y / 2, 0}).AsTrigger();
}

// The hazard sits on the part that its path moves, while the trigger may belong to a child of that
// part and be carried along.
void MakeHazard(Object& part, BoxCollider& trigger, const PieceSpec& piece, PartLoop::Path path) {
    part.Add<Hazard>(std::move(path), piece.period, piece.phase).trigger = trigger;
}

/// Marks the floor that a moving part sweeps.
void AddDangerPatch(Object& root, Vec2 size, Color color = kCoral) {
    AddUnshadowed(root, "Patch", DangerPatchModel(size), {}, {.color = color, .glow = 0.15f});
}

/// Adds the trigger of an obstacle that stands on the floor and slides if it has travel; its models go below.
Object& AddSlider(Object& root, const PieceSpec& piece, std::string_view tag, float height, float depth) {
    // The slider starts at the root's origin, and Sway takes it from -travel to +travel. With no
    // travel the same path holds it still, so standing and sliding pieces share this code.
    Object& slider = root.AddChild("Slider");
    MakeHazard(slider, MakeTrigger(slider, tag, {piece.width, height, depth}), piece,
               [travel = piece.travel](float cycle) {
                   return PartPose{{travel * Sway(cycle), 0, 0}};
               });
    return slider;
}

void AddSlot(Object& root, const PieceSpec& piece, float depth) {
    AddDangerPatch(root, {piece.width + 2 * piece.travel + 0.4f, depth}, kRubber);
}

void AddJoint(Object& parent, Vec3 position) {
    const MeshRef joint = CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(0.55f, 0.9f, 0.12f, 10), kRed).Turned(kAlongZ);
        m.Add(Cylinder(0.24f, 1.05f, 0, 6), kWhite).Turned(kAlongZ);
    });
    AddUnshadowed(parent, "Joint", joint, position);
}

/// Adds a post beside the track, with an arm to the point `height` above the root.
void AddGallows(Object& root, float side, float height) {
    // kSupportX is measured from the middle of the track, but the corner is local to a root that
    // stands at the piece's x, so that x is taken off again. The post then stands beside the track
    // wherever the piece is.
    const Vec3 corner{side * kSupportX - root.Position().x, height, 0};
    AddPostFromGround(root, corner, kGirderRadius, kDarkSteel);
    AddBar(root, corner, {0, height, 0}, kGirderRadius * 0.6f, kDarkSteel);
    AddJoint(root, corner);
}

}  // namespace

void BuildMasher(Object& root, const PieceSpec& piece) {
    constexpr float kLift = 2.3f;
    constexpr float kArmHeight = 5;
    Object& press = root.AddChild("Press");
    // The trigger is a child of the head and the head a child of the press, so the path that lifts
    // the press moves all three together. The lift runs from 0.08 above the floor, at the stroke,
    // to 2.38.
    Object& head = AddModel(press, "Head", MasherHeadModel(piece.width), {}, kEnamel);
    MakeHazard(press, MakeTrigger(head.AddChild("Trigger"), tags::kMasher, {piece.width, 1.8f, kMasherDepth}),
               piece, [](float cycle) {
                   return PartPose{{0, 0.08f + kLift * StrikeLift(cycle), 0}};
               });
    AddGallows(root, SideOf(piece.position.x), kArmHeight);
    AddJoint(root, {0, kArmHeight, 0});
    AddDangerPatch(root, {piece.width + 0.5f, kMasherDepth + 0.5f});
    // The mash hangs from the root, so it stays on the floor when the press rises. Both kinds
    // start hidden.
    AddUnshadowed(root, "_MashedPotatoes", MashModel(), {}, {.color = kPeeled, .glow = 0.3f}).SetActive(false);
    AddUnshadowed(root, "_MashedPotatoesFry", MashModel(), {}, {.color = kFried, .glow = 0.3f})
        .SetActive(false);
    ParticleSettings splat = effects::DustPuff();
    splat.colors = {kPeeled, kCream};
    // The puff comes from the whole footprint of the head, not from one point.
    splat.box = {piece.width, 0, kMasherDepth};
    AddEffect(root, "_VFX", splat, {0, 0.4f, 0});
}

void BuildSaw(Object& root, const PieceSpec& piece) {
    // The axle is a quarter of the width above the floor and the trigger reaches half a width
    // above the axle. A saw 2 wide has its axle at 0.5 and a trigger 1.5 tall.
    const float axle = piece.width * 0.25f;
    Object& saw = AddSlider(root, piece, tags::kSaw, axle + piece.width / 2, kSawDepth);
    AddModel(saw, "Blades", SawBladesModel(piece.width), {0, axle, 0}, kEnamel).Add<Spin>(Vec3{0, 0, 400});
    ParticleSettings sparks = effects::Sparks();
    // With no burst, a steady rate and a loop, the sparks stream for as long as the saw is shown.
    // They are the saw's child and slide with it.
    sparks.burst = 0;
    sparks.rate = 14;
    sparks.loop = sparks.playWhenEnabled = true;
    sparks.cone = 25;
    sparks.size = {0.2f, 0.35f};
    AddEffect(saw, "Sparks", sparks, {piece.width * 0.45f, 0.1f, -kSawDepth / 2});
    AddSlot(root, piece, kSawDepth + 0.7f);
}

void BuildSwing(Object& root, const PieceSpec& piece) {
    constexpr float kArm = 7.2f;
    // Static, so that the path can use it without capturing it. The arm and the ball's radius
    // together make the height, so the hanging ball just touches the floor.
    static constexpr Vec3 kPivot{0, kArm + kSwingRadius, 0};
    // At full swing the ball's outer edge comes to half the width, hence the radius taken off. The
    // arm is the hypotenuse: a reach of 3.6 gives asin(3.6 / 7.2), or 30 degrees. A piece narrower
    // than the ball gets a reach of 0 and hangs still.
    const float reach = glm::clamp(piece.width / 2 - kSwingRadius, 0.0f, track::kHalfWidth);
    const float widest = glm::degrees(std::asin(reach / kArm));
    Object& pendulum = root.AddChild("Pendulum");
    const Vec3 ball{2 * kSwingRadius, 2 * kSwingRadius, 1.8f};
    // The pendulum's origin is the pivot, so -kPivot puts the base of the trigger on the floor
    // under it, and the box swings with the arm.
    MakeHazard(pendulum, MakeTrigger(pendulum, tags::kSwing, ball, -kPivot), piece, [widest](float cycle) {
        return PartPose{kPivot, widest * Sway(cycle)};
    });
    AddModel(pendulum, "Ball", SwingBallModel(), {0, -kArm, 0}, kEnamel).Add<Spin>(Vec3{0, 90, 0});
    AddBar(pendulum, {}, {0, -kArm, 0}, 0.13f, kSteel);
    AddJoint(pendulum, {});
    for (const float side : {-1.0f, 1.0f}) AddGallows(root, side, kPivot.y);
    AddDangerPatch(root, {piece.width, 1.3f});
}

void BuildHammer(Object& root, const PieceSpec& piece) {
    constexpr float kRaised = 80;  // degrees
    const float side = SideOf(piece.position.x);
    // The handle lies level at the stroke, higher than a potato, so only the head is a danger.
    const float handle = std::max(kSupportX - std::abs(piece.position.x), piece.width / 2 + 2.2f);
    const Vec3 pivot{side * handle, kHammerHeight / 2 + 0.08f, 0};
    // This undoes the pivot's x, so the head strikes at the root's own place. In height it leaves
    // the head's base 0.08 above the floor.
    const Vec3 face{-pivot.x, -kHammerHeight / 2, 0};
    Object& arm = root.AddChild("Arm");
    const Vec3 head{piece.width, kHammerHeight, piece.width - kMercy};
    // The head lies on opposite sides of the pivot for left and right hammers, so the angle takes
    // the opposite sign of `side` to swing either one upwards.
    MakeHazard(arm, MakeTrigger(arm.AddChild("Trigger"), tags::kHammer, head, face), piece,
               [pivot, side](float cycle) {
                   return PartPose{pivot, -side * kRaised * StrikeLift(cycle)};
               });
    AddModel(arm, "Head", HammerHeadModel(piece.width), face, kEnamel);
    AddBar(arm, {}, {face.x, 0, 0}, 0.27f, kWood);
    AddJoint(arm, {});
    AddPostFromGround(root, pivot, 0.36f, kDarkSteel);
    AddDangerPatch(root, Vec2{piece.width + 0.5f});
}

void BuildWall(Object& root, const PieceSpec& piece) {
    Object& wall = AddSlider(root, piece, tags::kWall, kWallHeight, kWallDepth);
    AddModel(wall, "Bricks", WallModel(piece.width), {}, {.gloss = 0.1f, .glow = 0.25f});
    ParticleSettings rubble = effects::Chips(kBrick);
    // The chips come from the full width of the wall and fly up and towards -z, the side the
    // camera is on.
    rubble.box.x = piece.width;
    rubble.direction = {0, 1, -0.6f};
    rubble.size = {0.5f, 0.8f};
    AddEffect(wall, "_VFX", rubble, {0, 1, -kWallDepth / 2});
    if (piece.travel > 0) AddSlot(root, piece, kWallDepth + 0.5f);
}

void BuildRoller(Object& root, const PieceSpec& piece) {
    // MakeTrigger narrows only x, so the mercy in depth is taken off here.
    Object& roller = AddSlider(root, piece, tags::kRoller, 2 * kRollerRadius, 2 * kRollerRadius - kMercy);
    AddModel(roller, "Drum", RollerDrumModel(piece.width), {0, kRollerRadius, 0}, kEnamel)
        .Add<Spin>(Vec3{-220, 0, 0});
    AddUnshadowed(roller, "Frame", RollerFrameModel(piece.width));
    if (piece.travel > 0) AddSlot(root, piece, 2 * kRollerRadius);
}

void BuildBin(Object& root, const PieceSpec& piece) {
    // A potato is gone at its first touch, so the trigger begins where it is over the rim.
    constexpr float kLip = 1;
    Object& pit = AddUnshadowed(root, "Pit", BinPitModel(piece.width), {}, {.gloss = 0, .glow = 0.2f});
    // The near edge moves in by kLip while the far edge stays: the depth loses 1 and the centre
    // moves by 0.5. The width loses kMercy here and again in MakeTrigger, 0.6 in all.
    const Vec3 opening{piece.width - kMercy, 1, kBinDepth - kLip};
    MakeHazard(pit, MakeTrigger(pit, tags::kBin, opening, {0, 0, kLip / 2}), piece,
               [](float) { return PartPose{}; });

    // A loop turns about z, so the hinge is turned to lie along it.
    Object& hinge = pit.AddChild("Hinge", {0, 0.25f, kBinDepth / 2 - 0.15f});
    hinge.SetLocalEulerAngles({0, 90, 0});
    Object& jaw = hinge.AddChild("Jaw");
    // The lid swings between -15 and 30 degrees on a loop of its own, which does not follow the
    // piece's period.
    jaw.Add<PartLoop>([](float cycle) { return PartPose{{}, 45 * StrikeLift(cycle) - 15}; }, 1.1f);
    Object& lid = AddModel(jaw, "Lid", BinLidModel(piece.width), {}, kEnamel);
    // Takes back the hinge's quarter turn, so that the lid is modelled along the same axes as the
    // pit.
    lid.SetLocalEulerAngles({0, -90, 0});
    AddSignIcon(lid, "trash", {0, 1.1f, -0.22f}, 1.5f);
}

}  // namespace spud
