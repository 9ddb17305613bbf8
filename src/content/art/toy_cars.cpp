/*
 * Assembles toy cars from a body mesh, a driver's head and two axles, and keeps the wheels
 * turning. A look picks the body, its colours and the driver. The axles hang from the root and not
 * from the body, so the suspension can rock the body and driver while the wheels stay on the
 * ground. With a positive speed the wheels spin at a steady rate; otherwise each axle measures how
 * far it has moved in the frame and rolls by that much.
 */
#include "content/art/toy_cars.h"

#include <cmath>

#include "content/art/model.h"
#include "content/art/people_models.h"
#include "platform/animation/animator.h"
#include "platform/animation/spin.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kHalfLength = kToyCarLength / 2;
constexpr float kDeck = 1.2f;  ///< the height of the bonnet and the doors

MeshRef AxleModel() {
    return CachedMesh([](MeshBuilder& m) {
        const Vec3 hub{kToyCarWidth / 2 - 0.12f, 0, 0};
        // The profile is pairs of radius and height about y; the turn by -90 points that axis out
        // of the car's side. One wheel is built and mirrored, with the origin at the middle of the
        // axle, so turning the object about x rolls both.
        const Mesh tyre = Lathe({{0.4f, -0.2f},
                                 {kToyCarWheelRadius, -0.08f},
                                 {kToyCarWheelRadius, 0.12f},
                                 {0.36f, 0.21f},
                                 {0, 0.21f}},
                                10);
        m.Add(tyre, kRubber).Turned({0, 0, -90}).At(hub).MirroredX();
        m.Add(Disc(0.29f, 8), kWhite).Turned({0, 0, -90}).At(hub + kRight * 0.22f).MirroredX();
        // The bar across the hub makes the turning visible, as a plain disc would look the same at
        // any angle. It sits 0.01 outside the disc, which is 0.01 outside the tyre, so the faces
        // do not flicker.
        m.Add(Tile({0.56f, 0.12f}), kDarkSteel).Turned({0, 0, -90}).At(hub + kRight * 0.23f).MirroredX();
    });
}

/// What every model has: a tub with bumpers, lamps and mirrors.
void DrawTub(MeshBuilder& m) {
    // The base at 0.3 plus the height of 0.9 puts the top at 1.2, which is kDeck. Changing one
    // needs the others to follow, as the parts above are placed from kDeck.
    m.Add(RoundedBox({kToyCarWidth - 0.1f, 0.9f, kToyCarLength - 0.15f}, 0.36f, 2), kMainPaint)
        .ShadedBelow(0.8f)
        .On({0, 0.3f, 0});
    m.Add(Capsule(0.15f, 1.9f, 6), kSteel).Turned({0, 0, 90}).At({0, 0.45f, kHalfLength - 0.1f}).MirroredZ();
    m.Add(Dome(0.23f, 8), Mix(kYellow, kWhite, 0.6f))
        .Turned({70, 0, 0})
        .At({0.58f, 0.9f, kHalfLength - 0.2f})
        .MirroredX();
    m.Add(Box({0.56f, 0.2f, 0.08f}), kInk).At({0, 0.78f, kHalfLength - 0.09f});
    m.Add(Box({0.34f, 0.2f, 0.16f}), kRed).At({0.56f, 0.92f, 0.14f - kHalfLength}).MirroredX();
    m.Add(Box({0.26f, 0.2f, 0.1f}), kAccentPaint).At({1.08f, kDeck + 0.1f, 0.75f}).MirroredX();
}

/// The open front seats behind a windscreen, so that the driver is seen from above.
void DrawCockpit(MeshBuilder& m) {
    // There is no hole in the tub: a dark tile just above its top stands in for the footwell.
    m.Add(Tile({1.45f, 1.25f}), kInk).At({0, kDeck + 0.01f, 0.05f});
    m.Add(RoundedBox({1.5f, 0.5f, 0.24f}, 0.1f), kCream).At({0, kDeck + 0.12f, -0.55f});
    m.Add(RoundedBox({1.7f, 0.66f, 0.1f}, 0.05f), kWhite).Turned({-24, 0, 0}).At({0, kDeck + 0.25f, 0.82f});
    // Thicker than its frame by 0.03, so the glass shows on both sides.
    m.Add(Box({1.5f, 0.46f, 0.13f}), kGlass).Turned({-24, 0, 0}).At({0, kDeck + 0.26f, 0.82f});
}

/// A glazed cabin with a roof, behind the driver's open seat.
void DrawCabin(MeshBuilder& m, float length, float height) {
    // Fixes the front of the cabin at z = -0.5, behind the seat, and lets the length grow
    // backwards: 1.1 reaches to -1.6.
    const float middle = -0.5f - length / 2;
    m.Add(Box({1.62f, height, length}), kGlass).Gradient(kGem).On({0, kDeck - 0.1f, middle});
    m.Add(Box({0.16f, height, 0.16f}), kMainPaint)
        .On({0.77f, kDeck - 0.1f, -0.54f})
        .Repeated(2, {0, 0, 0.08f - length})
        .MirroredX();
    m.Add(RoundedBox({1.84f, 0.24f, length + 0.24f}, 0.11f), kAccentPaint)
        .On({0, kDeck + height - 0.14f, middle});
}

MeshRef RoadsterModel() {
    return CachedMesh([](MeshBuilder& m) {
        DrawTub(m);
        DrawCockpit(m);
        m.Add(Tile({0.2f, 0.62f}), kAccentPaint).At({0.17f, kDeck + 0.01f, 1.2f}).MirroredX().MirroredZ();
        m.Add(RoundedBox({1.9f, 0.12f, 0.42f}, 0.05f), kAccentPaint).At({0, kDeck + 0.34f, -1.6f});
        m.Add(Box({0.1f, 0.4f, 0.2f}), kInk).At({0.55f, kDeck + 0.1f, -1.55f}).MirroredX();
    });
}

MeshRef CamperModel() {
    return CachedMesh([](MeshBuilder& m) {
        DrawTub(m);
        DrawCockpit(m);
        DrawCabin(m, 1.1f, 0.9f);
        // The roof of a cabin 0.9 high ends at kDeck + 1, so the luggage is sunk 0.02 into it. Its
        // z is the middle of the cabin; both must follow if the cabin's size changes.
        m.Add(RoundedBox({1, 0.34f, 0.7f}, 0.1f), kWood)
            .Banded(kDarkWood, kRight, 0.26f)
            .On({0, kDeck + 0.98f, -1.05f});
    });
}

MeshRef PickupModel() {
    return CachedMesh([](MeshBuilder& m) {
        DrawTub(m);
        DrawCockpit(m);
        m.Add(RoundedBox({1.8f, 0.4f, 1.1f}, 0.06f), kAccentPaint).On({0, kDeck - 0.1f, -1.25f});
        m.Add(Lump({0.62f, 0.5f, 0.8f}, 3, 0.12f, 6), kPotatoSkin)
            .At({-0.52f, kDeck + 0.4f, -1.25f})
            .Repeated(3, {0.52f, 0, 0});
    });
}

MeshRef TaxiModel() {
    return CachedMesh([](MeshBuilder& m) {
        DrawTub(m);
        DrawCockpit(m);
        DrawCabin(m, 0.9f, 0.8f);
        m.Add(Box({1, 0.24f, 0.3f}), kWhite).Banded(kInk, kRight, 0.2f).On({0, kDeck + 0.88f, -0.95f});
        // Wider than the tub by 0.02 on each side, so the checks lie over the paint.
        m.Add(Box({kToyCarWidth - 0.06f, 0.16f, 1.2f}), kWhite).Banded(kInk, kForward, 0.2f).At({0, 0.8f, 0});
    });
}

struct ToyCarLook {
    // A function and not a mesh, so the table can be constant and a mesh is asked for when a car
    // is built.
    MeshRef (*model)();
    Color paint;
    Color trim;
};

// A larger kToyCarLooks needs more rows here, as a missing row would hold a null model function.
constexpr ToyCarLook kLooks[kToyCarLooks] = {
    {RoadsterModel, kRed, kWhite}, {CamperModel, kTeal, kCream},      {PickupModel, kBlue, kWood},
    {TaxiModel, kYellow, kYellow}, {RoadsterModel, kPink, kWhite},    {CamperModel, kOrange, kWhite},
    {PickupModel, kGreen, kWood},  {RoadsterModel, kPurple, kYellow},
};

SharedController SuspensionController() {
    AnimatorController c;
    // Clips find their target by name, so this must match the "Body" that BuildToyCar adds.
    // Standing still, the body trembles by 0.008 as if the engine ran.
    c.AddState("Idle", Clip::Looping(0.24f).On("Body").MoveY(Swing(0.008f)));
    c.AddState("Walk", Clip::Looping(0.5f).On("Body").MoveY(Wave(0, 0.06f)).TurnX(Swing(1, 0.25f)));
    c.From("Idle", "Walk").If("Walk");
    c.From("Walk", "Idle").If("Idle");
    return c.Share();
}

void AddDriver(Object& body, const PersonLook& look) {
    Object& head = AddModel(body, "Driver", HeadModel(look.hair, look.extra), {0.3f, kDeck + 0.12f, 0},
                            {.color = look.skin, .accent = look.hairColor});
    head.SetLocalScale(0.9f);
    // Tips the face up a little, towards a viewer above the car.
    head.SetLocalEulerAngles({-12, 0, 0});
    // HatModel gives null for Hat::None, so no object is made for it. The hat is a child of the
    // head and takes on its scale and tilt.
    if (look.hat != Hat::None) AddModel(head, "Hat", HatModel(look.hat), Vec3{0}, {.color = look.hatColor});
}

}  // namespace

void BuildToyCar(Object& root, int look, float speed) {
    static const SharedController kSuspension = SuspensionController();
    // The look is not wrapped here and must be from 0 to kToyCarLooks - 1. The driver's look does
    // wrap, so there may be fewer customers than cars.
    const ToyCarLook& car = kLooks[look];
    Object& body =
        AddModel(root, "Body", car.model(), Vec3{0}, {.color = car.paint, .accent = car.trim, .gloss = 0.6f});
    AddDriver(body, CustomerLooks()[look % CustomerLooks().size()]);
    for (const float z : {kToyCarWheelBase / 2, -kToyCarWheelBase / 2}) {
        Object& axle = AddModel(root, "Axle", AxleModel(), {0, kToyCarWheelRadius, z});
        axle.Get<MeshRenderer>()->castsShadow = false;
        if (speed > 0) {
            // Speed over radius is the turn in radians per second: at speed 2, a radius of 0.5
            // would give 4 radians, or about 229 degrees.
            axle.Add<Spin>(kRight * glm::degrees(speed / kToyCarWheelRadius));
        } else {
            axle.Add<RollingAxle>();
        }
    }
    root.Add<Animator>(kSuspension);
}

// Starts measuring from where the axle is now, so movement from before it was enabled does not
// turn the wheels.
void RollingAxle::Enabled() { lastPosition = Owner().Position(); }

void RollingAxle::LateUpdate() {
    // A car that is put somewhere else has not driven there.
    constexpr float kLongestRoll = 2;  // metres in a frame
    const Vec3 position = Owner().Position();
    // Counts just the part of the movement along the car's forward direction: sliding sideways
    // turns nothing, and reversing gives a negative roll. The axle must have a parent.
    const float along = glm::dot(position - lastPosition, Owner().Parent()->Forward());
    // Stored before the early return, so a jump is skipped once and the next frame measures from
    // the new place.
    lastPosition = position;
    if (along == 0 || std::abs(along) > kLongestRoll) return;
    Owner().SetLocalRotation(Owner().LocalRotation() * AngleAxis(glm::degrees(along / radius), kRight));
}

}  // namespace spud
