/*
 * Builds the till looks as cached meshes. Each skin calls AddCase and AddKeys with its own colours
 * and key shape and then adds its ornaments, so the slot and the display keep their places
 * whatever the skin. Parts of the sloping desk are placed through OnDesk and turned by kDeskTilt,
 * and need both to lie flush with it.
 */
#include "content/runner/till_models.h"

#include "content/art/model.h"
#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

// Degrees about x, which raise the far edge of the desk towards the display.
const Vec3 kDeskTilt{-22, 0, 0};

/// A point on the sloping desk: `up` runs along the slope from its middle.
Vec3 OnDesk(float x, float up, float lift = 0) {
    // The offset is turned before the desk's middle is added, so `lift` is measured square to the
    // slope, not straight up.
    return Vec3{0, 1.72f, -1.15f} + Euler(kDeskTilt) * Vec3{x, lift, up};
}

/// What all tills share: the drawer, the sloping desk, and the tower with its display and slot.
void AddCase(MeshBuilder& m, Color body, Color trim, Color desk) {
    m.Add(RoundedBox({6.8f, 1.1f, 5}, 0.25f, 2), body.Shaded(0.85f)).On({0, 0, 0});
    m.Add(RoundedBox({5.8f, 0.66f, 0.3f}, 0.1f), trim).At({0, 0.55f, -2.48f});
    m.Add(RoundedBox({1.6f, 0.18f, 0.3f}, 0.08f), body.Shaded(0.6f)).At({0, 0.55f, -2.62f});
    // Sunk by 0.52 at a height of 1, the body ends 0.02 below the OnDesk plane. The panel, 0.1
    // thick at a lift of -0.05, ends exactly on that plane and so shows.
    m.Add(RoundedBox({6.3f, 1, 2.7f}, 0.2f, 2), body).Turned(kDeskTilt).At(OnDesk(0, 0, -0.52f));
    m.Add(RoundedBox({5.6f, 0.1f, 2.15f}, 0.05f), desk).Turned(kDeskTilt).At(OnDesk(0, -0.05f));
    m.Add(RoundedBox({6.4f, 3.1f, 2.2f}, 0.35f, 2), body).On({0, 0.9f, 1.3f});
    m.Add(RoundedBox({4.3f, 1.6f, 0.3f}, 0.14f), trim).At({0, till::kDisplay.y, 0.22f});
    // The front of the glass lies at 0.07 - 0.05 = 0.02, ahead of the trim's at 0.07 and 0.04
    // behind kDisplay. Further forward it would cover what is shown there.
    m.Add(RoundedBox({3.9f, 1.28f, 0.1f}, 0.04f), kInk.Shaded(0.6f)).At({0, till::kDisplay.y, 0.07f});
    m.Add(RoundedBox({5.8f, 0.16f, 0.7f}, 0.07f), trim).At(till::kSlot);
    // Slightly thicker than the trim and raised by 0.01, the dark strip ends 0.02 above it and
    // stays visible.
    m.Add(Box({5.45f, 0.18f, 0.26f}), kInk).At(till::kSlot + Vec3{0, 0.01f, 0});
}

/// Three rows of keys, and two wide ones beside them.
void AddKeys(MeshBuilder& m, const Mesh& key, Color color, Color yes, Color no) {
    for (const float row : {-0.7f, -0.05f, 0.6f}) {
        // Keys are 0.9 apart and rows 0.65, so a key shape has to stay smaller than that.
        m.Add(key, color).Turned(kDeskTilt).At(OnDesk(-2.2f, row, 0.16f)).Repeated(4, {0.9f, 0, 0});
    }
    m.Add(RoundedBox({1.2f, 0.3f, 1.15f}, 0.12f), yes).Turned(kDeskTilt).At(OnDesk(1.9f, -0.38f, 0.16f));
    m.Add(RoundedBox({1.2f, 0.3f, 0.5f}, 0.12f), no).Turned(kDeskTilt).At(OnDesk(1.9f, 0.6f, 0.16f));
}

MeshRef DinerTill() {
    return CachedMesh([](MeshBuilder& m) {
        AddCase(m, kRed, kCream, kDarkRed);
        AddKeys(m, RoundedBox({0.7f, 0.3f, 0.5f}, 0.12f), kCream, kGreen, kAmber);
        m.Add(Sphere(0.22f, 8), kYellow).At({2.65f, 2.75f, 0.2f}).Repeated(2, {0, 0.6f, 0}).MirroredX();
    });
}

MeshRef RobotTill() {
    return CachedMesh([](MeshBuilder& m) {
        AddCase(m, kBlue, kMint, kNavy);
        AddKeys(m, RoundedBox({0.76f, 0.16f, 0.54f}, 0.06f), kGem, kLime, kPink);
        m.Add(Cylinder(0.8f, 0.6f, 0.15f), kSteel).Turned({0, 0, 90}).At({3.4f, 2.8f, 1.2f}).MirroredX();
        m.Add(Tube({{3.5f, 3.2f, 1.2f}, {3.75f, 5, 1.2f}}, 0.1f), kDarkSteel).MirroredX();
        m.Add(Sphere(0.36f), kPink).At({3.77f, 5.2f, 1.2f}).MirroredX();
        m.Add(Ellipsoid({0.8f, 0.9f, 0.3f}), kWhite).At({2.62f, 3.1f, 0.2f}).MirroredX();
        m.Add(Ellipsoid({0.4f, 0.5f, 0.2f}), kInk).At({2.56f, 3.05f, 0.08f}).MirroredX();
    });
}

MeshRef RoyalTill() {
    return CachedMesh([](MeshBuilder& m) {
        AddCase(m, kGold, kPurple, kPurple.Shaded(0.6f));
        AddKeys(m, Cylinder(0.28f, 0.45f, 0.08f, 8), kCream, kGem, kRed);
        m.Add(Cylinder(0.36f, 3.2f, 0.1f, 8), kYellow).On({3.2f, 1, 0.4f}).MirroredX();
        m.Add(Cone(0.36f, 0.62f, 0.6f, 0, 8), kGold).On({3.2f, 4.1f, 0.4f}).MirroredX();
        m.Add(Sphere(0.56f, 6), kRed).Faceted().At({3.2f, 5.05f, 0.4f}).MirroredX();
        m.Add(Extrusion(StarOutline(5, 0.38f, 0.18f), 0.2f), kCream).At({2.5f, 3.05f, 0.15f}).MirroredX();
        m.Add(Tube({{-3.2f, 1.6f, 0}, {-3.8f, 1.6f, 0}, {-3.8f, 2.6f, -1}}, 0.13f), kYellow);
        m.Add(Sphere(0.34f), kPurple).At({-3.8f, 2.7f, -1.1f});
    });
}

}  // namespace

void AddTillLook(Object& parent, int skin) {
    // Listed in skin order; `skin` must be 0 to 2.
    const MeshRef models[kTillSkinCount] = {DinerTill(), RobotTill(), RoyalTill()};
    AddModel(parent, "Till", models[skin], Vec3{0}, {.gloss = 0.5f, .glow = 0.15f});
}

}  // namespace spud
