/*
 * Models a potato in a chef's hat and assembles him from objects that can move separately. One
 * formula, BodyPoint, shapes a sphere into the body, and the features of the face are laid on the
 * skin through the same formula, so they follow when it changes. Body, limbs and the two mouths
 * are separate meshes, built once for each level of detail and shared by all mascots of that
 * level. Limbs are modelled around their joints, so turning a child object swings the limb from
 * there.
 */
#include "content/art/mascot.h"

#include <cmath>

#include "content/art/model.h"
#include "content/art/potato_models.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr Color kSkin = Mix(kPotatoSkin, kSand, 0.3f);
constexpr Color kLimb = kPotatoSkin.Shaded(0.9f);
constexpr Color kMouth = Hex(0x5E2230);
// Shared by Leg, which reaches down by its y, and AddMascot, which hangs the legs there. Using one
// value for both keeps the soles on y = 0.
const Vec2 kHip{0.3f, 0.7f};
constexpr float kBodyY = 1.68f;
constexpr float kHalfHeight = 1.2f;

/// Takes the unit sphere to the body.
Vec3 BodyPoint(Vec3 p) {
    // The first terms make him pear-shaped: without the sine, girth is about 0.99 at p.y = 0.5 and
    // 1.09 at p.y = -0.5. The sines add slight lumps so that he doesn't look turned on a lathe.
    const float girth = 1 + 0.17f * p.y * p.y - 0.1f * p.y + 0.03f * std::sin(5 * p.y + 2.5f * p.x);
    return {p.x * 0.92f * girth + 0.035f * std::sin(3.5f * p.y), kBodyY + p.y * kHalfHeight,
            p.z * 0.78f * girth};
}

/// Wraps a shape that was drawn in the xy plane onto the front of the body, its z being the height above the
/// skin.
Mesh OnFace(const Mesh& shape, Vec2 at, Vec3 scale = Vec3{1}, float lift = 0) {
    return Warped(shape, [=](Vec3 p) {
        p *= scale;
        // Dividing by the body's half width and half height gives x and y on the unit sphere, and
        // z follows from x² + y² + z² = 1. The eye at (0.29, 0.33) becomes (0.315, 0.275), so z is
        // about 0.91. The max keeps the root real for points beyond the outline, which land on its
        // edge. Height is added straight forward, not along the skin's normal.
        const Vec2 flat = (Vec2(p) + at) / Vec2{0.92f, kHalfHeight};
        return BodyPoint({flat, std::sqrt(std::max(0.0f, 1 - glm::dot(flat, flat)))}) + kForward * (p.z + lift);
    });
}

/// Thins out the sides of round shapes.
struct Sides {
    MascotDetail detail;

    // For a distant mascot 40 becomes 20 and 16 becomes 8, but 8 stops at 6 so that small parts
    // still look round.
    int operator()(int close) const { return detail == MascotDetail::Close ? close : std::max(6, close / 2); }
};

void AddFace(MeshBuilder& m, Sides sides) {
    const Mesh ball = Sphere(0.5f, sides(16));
    for (const float side : {-1.0f, 1.0f}) {
        m.Add(OnFace(ball, {side * 0.29f, 0.33f}, {0.44f, 0.54f, 0.2f}), kWhite);
        // The lifts let each layer break through the one below. The white stands 0.1 above the
        // skin at its middle, the pupil 0.06 + 0.07 = 0.13 and the glint 0.025 + 0.12 = 0.145.
        m.Add(OnFace(ball, {side * 0.26f, 0.31f}, {0.27f, 0.34f, 0.12f}, 0.07f), kInk);
        // The 0.05 isn't multiplied by side, so both glints sit towards the same side, as from one
        // light.
        m.Add(OnFace(ball, {side * 0.26f + 0.05f, 0.39f}, {0.1f, 0.11f, 0.05f}, 0.12f), kWhite);
        // Each brow spans 70 degrees, and its middle leans 12 degrees outwards: from 43 to 113 on
        // the positive side, from 67 to 137 on the other.
        m.Add(OnFace(Arc(0.2f, 0.032f, 90 - 35 - side * 12, 90 + 35 - side * 12), {side * 0.28f, 0.5f}),
              kDarkWood);
        m.Add(OnFace(ball, {side * 0.56f, -0.04f}, {0.26f, 0.17f, 0.05f}), kCoral);
    }
    for (const Vec2 at : {Vec2{-0.55f, -0.5f}, Vec2{0.62f, -0.42f}, Vec2{0.5f, -0.58f}, Vec2{-0.66f, 0.42f},
                          Vec2{0.68f, 0.3f}}) {
        m.Add(OnFace(Sphere(0.5f, sides(8)), at, {0.08f, 0.06f, 0.03f}), kLimb.Shaded(0.8f));
    }
}

void AddGrin(MeshBuilder& m, Sides sides) {
    const Mesh ball = Sphere(0.5f, sides(16));
    // Bends the ball before it is laid on the face. The corners at x = ±0.5 rise by 0.275, while
    // the top and bottom at x = 0 drop by about 0.14, which makes the smile.
    const Mesh grin = Warped(ball, [](Vec3 p) {
        return Vec3{p.x, p.y + 0.55f * (p.x * p.x * 2 - p.y * p.y), p.z};
    });
    m.Add(OnFace(grin, {0, -0.22f}, {0.7f, 0.44f, 0.06f}), kMouth);
    m.Add(OnFace(ball, {0, -0.39f}, {0.32f, 0.17f, 0.05f}, 0.02f), Mix(kRed, kPink, 0.5f));
    m.Add(OnFace(RoundedBox({0.3f, 0.09f, 0.04f}, 0.03f, 2), {0, -0.1f}, Vec3{1}, 0.025f), kWhite);
}

void AddFrown(MeshBuilder& m, Sides sides) {
    m.Add(OnFace(Arc(0.3f, 0.055f, 30, 150), {0, -0.48f}), kMouth);
    m.Add(OnFace(Sphere(0.5f, sides(12)), {0.42f, -0.02f}, {0.16f, 0.26f, 0.1f}, 0.04f), kGem);
}

MeshRef ChefHat(Sides sides) {
    return BuildMesh([=](MeshBuilder& m) {
        m.Add(Cone(0.5f, 0.53f, 0.5f, 0.04f, sides(24)), kWhite).On({0, 0, 0});
        m.Add(Cylinder(0.535f, 0.14f, 0.04f, sides(24)), kRed).On({0, 0.02f, 0});
        m.Add(Sphere(0.36f, sides(16)), kWhite).At({0, 0.7f, 0.42f}).Around(6);
        m.Add(Sphere(0.45f, sides(16)), kWhite).At({0, 0.82f, 0});
    });
}

/// An open hand with its fingers up.
MeshRef Glove(Sides sides) {
    return BuildMesh([=](MeshBuilder& m) {
        m.Add(Torus(0.1f, 0.05f, sides(14), sides(8)), kWhite);
        m.Add(Ellipsoid({0.38f, 0.36f, 0.22f}, sides(14)), kWhite).At({0, 0.18f, 0});
        // Three fingers fan out and the one at 80 degrees is the thumb. Moving each by 0.21 along
        // its own direction makes them all spread from one point in the palm.
        for (const float angle : {-26.0f, 0.0f, 26.0f, 80.0f}) {
            m.Add(Capsule(0.068f, 0.3f, sides(12)), kWhite)
                .Turned({0, 0, angle})
                .At(Vec3{0, 0.16f, 0} + Euler(0, 0, angle) * kUp * 0.21f);
        }
    });
}

void AddBody(MeshBuilder& m, Sides sides) {
    m.Add(Warped(Sphere(1, sides(40)), BodyPoint), kPotatoSkin).Gradient(Mix(kSkin, kSand, 0.25f));
    AddFace(m, sides);
    m.Add(ChefHat(sides)).Turned({-6, 0, 10}).At({-0.08f, 2.62f, -0.03f});
    m.Add(Ellipsoid({0.3f, 0.24f, 0.12f}, sides(12)), kRed)
        .Turned({25, 12, 0})
        .At({0.17f, 0.98f, 0.74f})
        .MirroredX();
    m.Add(Sphere(0.08f, sides(12)), kDarkRed).At({0, 0.98f, 0.79f});
}

/// It hangs from the hip; `side` is -1 or 1.
MeshRef Leg(float side, Sides sides) {
    return BuildMesh([=](MeshBuilder& m) {
        // The origin is the hip, so the foot is kHip.y below it.
        const Vec3 foot{side * 0.13f, -kHip.y, 0.13f};
        const Vec3 toesOut{0, side * 20, 0};
        m.Add(Tube({{0, 0, 0}, {side * 0.08f, -0.5f, 0}}, 0.1f, sides(12)), kLimb);
        m.Add(Dome(0.5f, sides(16)), kRed).Scaled({0.48f, 0.56f, 0.74f}).Turned(toesOut).At(foot + kUp * 0.06f);
        m.Add(Cylinder(0.52f, 0.08f, 0.03f, sides(16)), kCream)
            .Scaled({0.48f, 1, 0.74f})
            .Turned(toesOut)
            .On(foot);
    });
}

void AddBucketArm(MeshBuilder& m, Sides sides) {
    m.Add(Tube(Curve({{0, 0, 0}, {-0.35f, -0.3f, 0.15f}, {-0.5f, -0.25f, 0.4f}}, 4), 0.085f, sides(12)), kLimb);
    m.Add(Glove(sides)).Turned({90, -25, 0}).At({-0.49f, -0.24f, 0.36f});
    m.Add(FriesBucketModel()).Scaled(0.85f).Turned({0, 0, 6}).At({-0.58f, -0.15f, 0.58f});
}

void AddWavingArm(MeshBuilder& m, Sides sides) {
    // The arm starts 0.1 behind the joint, inside the body, so that no gap opens at the shoulder
    // while he waves.
    m.Add(Tube(Curve({{-0.1f, 0, 0}, {0.35f, 0.12f, 0.05f}, {0.58f, 0.5f, 0.1f}}, 4), 0.085f, sides(12)),
          kLimb);
    m.Add(Glove(sides)).Scaled(1.15f).Turned({0, 0, -20}).At({0.58f, 0.5f, 0.1f});
}

struct MascotMeshes {
    MeshRef body, grin, frown, leftLeg, rightLeg, bucketArm, wavingArm;
};

// As a template, each detail has its own static set, built at the first request for that detail. A
// game that only shows distant mascots never builds the close ones.
template <MascotDetail detail>
const MascotMeshes& MeshesOf() {
    constexpr Sides kSides{detail};
    const auto build = [=](void (*add)(MeshBuilder&, Sides)) {
        return BuildMesh([=](MeshBuilder& m) { add(m, kSides); });
    };
    // The order must match the members of MascotMeshes. They all have the same type, so the
    // compiler would not notice a swap.
    static const MascotMeshes meshes{build(AddBody), build(AddGrin),      build(AddFrown),    Leg(-1, kSides),
                                     Leg(1, kSides), build(AddBucketArm), build(AddWavingArm)};
    return meshes;
}

}  // namespace

Object& AddMascot(Object& parent, Vec3 position, MascotDetail detail) {
    const MascotMeshes& meshes =
        detail == MascotDetail::Close ? MeshesOf<MascotDetail::Close>() : MeshesOf<MascotDetail::Distant>();
    // The body's mesh already includes its height above the ground, so the root object stays at
    // the feet and the children's positions count from there.
    Object& mascot = AddModel(parent, "Mascot", meshes.body, position);
    AddModel(mascot, "WavingArm", meshes.wavingArm, {0.82f, 1.6f, 0});
    AddModel(mascot, "BucketArm", meshes.bucketArm, {-0.8f, 1.5f, 0});
    AddModel(mascot, "LeftLeg", meshes.leftLeg, {-kHip.x, kHip.y, 0});
    AddModel(mascot, "RightLeg", meshes.rightLeg, {kHip, 0});
    AddModel(mascot, "Grin", meshes.grin).Get<MeshRenderer>()->castsShadow = false;
    // Both mouths are on the same spot, so whoever shows this one has to hide "Grin".
    AddModel(mascot, "Frown", meshes.frown).SetActive(false);
    return mascot;
}

}  // namespace spud
