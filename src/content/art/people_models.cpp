/*
 * Builds the meshes for a person's head, hat, torso and limbs, each around the joint at which it
 * turns. Heads, hats and torsos come in variants, built on first request and kept in a map by
 * their enum values; limbs and gloves have one shape each. The main and accent paints stay open,
 * so looks with different colours share a mesh. Pieces of the face are placed by angles on the
 * head's sphere, and hats are drawn upright before being tilted onto it.
 */
#include "content/art/people_models.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/render/mesh_builder.h"

namespace spud {
namespace {

using namespace palette;

constexpr float kHeadRadius = 0.53f;
// The origin is the neck, not the middle of the head, so a nod turns about the neck. The sphere
// reaches 0.11 below it and sinks into the collar.
const Vec3 kHeadCenter{0, 0.42f, 0};
// The head is about 0.45 in radius at this height, which is why hats measure close to that at the
// foot.
constexpr float kHatLine = 0.7f;  ///< the height at which a hat sits on the head

/// Builds the mesh for a key once.
template <class Key, class Describe>
MeshRef Variant(Key key, Describe describe) {
    // Each lambda has its own type, so each caller gets a map of its own. The key has to hold
    // everything that `describe` depends on; otherwise the first mesh built would be returned for
    // other variants too.
    static std::map<Key, MeshRef> built;
    // A new key gets an empty reference, which the next line takes as the sign to build.
    MeshRef& mesh = built[key];
    if (!mesh) mesh = BuildMesh(describe);
    return mesh;
}

/// Lays a shape on the skin, with its +z pointing outwards.
MeshPart& OnHead(MeshPart& part, float yaw, float pitch, float lift = 0) {
    // Yaw 0 is the front and 180 the back; a positive pitch goes up, hence the minus sign. The
    // nose, at yaw 0 and pitch -8, ends up at y = 0.35, z = 0.52. A negative lift sinks the part
    // into the head.
    const Quat turn = Euler(-pitch, yaw, 0);
    return part.Turned(turn).At(kHeadCenter + turn * kForward * (kHeadRadius + lift));
}

// The disc lies flat at first. It is scaled while flat, so size.y, given to z, becomes the height
// once the turn stands it up to face +z.
MeshPart& AddSpot(MeshBuilder& m, Vec2 size, Paint paint) {
    return m.Add(Disc(0.5f, 8), paint).Scaled({size.x, 1, size.y}).Turned({90, 0, 0});
}

void AddFace(MeshBuilder& m) {
    OnHead(AddSpot(m, {0.14f, 0.2f}, kInk), 22, 2, 0.006f).MirroredX();
    // Lifted further than the eye, 0.016 against 0.006, so that the highlight lies in front of it
    // and doesn't flicker.
    OnHead(AddSpot(m, {0.055f, 0.065f}, kWhite), 20, 6, 0.016f).MirroredX();
    OnHead(AddSpot(m, {0.16f, 0.1f}, kCoral), 38, -15, 0.005f).MirroredX();
    OnHead(m.Add(Sphere(0.065f, 6), kMainPaint.Shaded(0.92f)), 0, -8);
    // The arc from 205 to 335 degrees is the lower part of a ring, which makes a smile.
    OnHead(m.Add(Arc(0.13f, 0.024f, 205, 335, 4, 3), Hex(0x7A2B35)), 0, -12, -0.012f);
    m.Add(Ellipsoid({0.14f, 0.2f, 0.14f}, 5), kMainPaint)
        .At(kHeadCenter + Vec3{kHeadRadius, -0.05f, 0})
        .MirroredX();
}

void AddExtra(MeshBuilder& m, FaceExtra extra) {
    switch (extra) {
        case FaceExtra::None:
            break;
        case FaceExtra::Glasses:
            // A torus lies flat like a disc, so it is stood up before OnHead turns it to the skin.
            OnHead(m.Add(Torus(0.15f, 0.022f, 8, 3), kInk).Turned({90, 0, 0}), 21, 2, 0.03f).MirroredX();
            OnHead(m.Add(Box({0.12f, 0.035f, 0.03f}), kInk), 0, 4, 0.03f);
            break;
        case FaceExtra::Shades:
            OnHead(m.Add(RoundedBox({0.32f, 0.22f, 0.06f}, 0.03f), kRubber), 20, 2, 0.02f).MirroredX();
            OnHead(m.Add(Box({0.14f, 0.05f, 0.04f}), kGold), 0, 7, 0.03f);
            break;
        case FaceExtra::Moustache:
            OnHead(m.Add(Ellipsoid({0.26f, 0.11f, 0.1f}, 6), kAccentPaint).Turned({0, 0, 12}), 13, -16)
                .MirroredX();
            break;
        case FaceExtra::Beard:
            // Set low under the chin and sunk in a little, so the edges merge with the face.
            OnHead(m.Add(Ellipsoid({0.66f, 0.4f, 0.34f}, 8), kAccentPaint), 0, -48, -0.04f);
            break;
    }
}

void AddHair(MeshBuilder& m, Hair hair) {
    const Paint paint = kAccentPaint;
    // The cap of hair is tipped back, which leaves the face clear for a camera that looks down.
    if (hair != Hair::Fringe) {
        // Slightly larger than the head, so the hair covers the skin without touching it.
        m.Add(Dome(kHeadRadius + 0.045f, 12), paint).Turned({-38, 0, 0}).At(kHeadCenter);
        OnHead(m.Add(Ellipsoid({0.46f, 0.2f, 0.2f}, 6), paint).Turned({0, 0, -14}), 14, 38, -0.02f);
    }
    switch (hair) {
        case Hair::Short:
            break;
        case Hair::Bob:
            // Wider than the head but moved back: its front ends at z = 0.23, well behind the face
            // at 0.53.
            m.Add(Ellipsoid({1.26f, 0.9f, 0.86f}, 10), paint).At(kHeadCenter + Vec3{0, -0.1f, -0.2f});
            break;
        case Hair::Bun:
            OnHead(m.Add(Sphere(0.24f, 8), paint), 180, 62, 0.16f);
            break;
        case Hair::Pigtails:
            m.Add(Ellipsoid({0.3f, 0.52f, 0.3f}, 7), paint)
                .Turned({0, 0, 28})
                .At({0.66f, 0.36f, -0.14f})
                .MirroredX();
            break;
        case Hair::Curly:
            m.Add(Lump({1.34f, 0.92f, 1.1f}, 3, 0.16f, 12), paint).At(kHeadCenter + Vec3{0, 0.28f, -0.18f});
            break;
        case Hair::Spiky:
            // Pitches beyond 90 pass over the top and down the back, so the spikes form a crest. A
            // cone is placed by its middle, so a lift of 0.16 leaves 0.02 of its 0.36 under the
            // skin.
            for (const float pitch : {52.0f, 80.0f, 108.0f, 136.0f}) {
                OnHead(m.Add(Cone(0.17f, 0, 0.36f, 0, 5), paint).Turned({90, 0, 0}), 0, pitch, 0.16f);
            }
            break;
        case Hair::Fringe:
            // Laid flat, the arc of 210 degrees runs round the back from ear to ear and stays open
            // at the front. The crown is bald, as this style skips the cap of hair above.
            m.Add(Arc(0.47f, 0.13f, -15, 195, 7, 5), paint)
                .Turned({-90, 0, 0})
                .At(kHeadCenter + Vec3{0, 0.08f, 0});
            break;
    }
}

void AddBrimmedHat(MeshBuilder& m, float brim, float crownRadius, float crownHeight, Color band) {
    m.Add(Cylinder(brim, 0.05f, 0, 14), kMainPaint).On({0, 0, 0});
    m.Add(Cone(0.45f, crownRadius, crownHeight, 0.06f, 10), kMainPaint).On({0, 0, 0});
    m.Add(Cone(0.465f, 0.455f, 0.12f, 0, 10), band).On({0, 0.05f, 0});
}

/// A folded paper cap, long from front to back: a ring of paper pressed flat along the top, whose ends rise
/// to points. Cream piping runs along the fold and round the cuff, and a badge sits at the front on the left.
void AddPaperCap(MeshBuilder& m) {
    constexpr float kHeight = 0.34f;
    constexpr float kCuff = 0.11f;
    // Presses the ring flat as it rises. At the full height, x shrinks to 0.22 of itself and z
    // grows by a quarter, so the front end moves from z = 0.5 to 0.625 and from y = 0.34 to 0.42,
    // while the middle stays at 0.34.
    const auto fold = [](Vec3 at) {
        // The cuff starts at y = -0.01, and std::pow of a negative number with a fractional
        // exponent is NaN, so heights below zero count as zero.
        const float up = std::max(at.y, 0.0f) / kHeight;
        const float along = at.z / 0.5f;
        return Vec3{at.x * (1 - 0.78f * std::pow(up, 2.2f)), at.y + 0.08f * along * along * up * up,
                    at.z * (1 + 0.25f * up)};
    };
    // The rings between foot and top give the warp points to bend; with two rings the sides would
    // be straight.
    m.Add(Warped(Lathe({{0.5f, 0.05f},
                        {0.5f, 0.17f},
                        {0.5f, 0.24f},
                        {0.5f, 0.29f},
                        {0.5f, kHeight, Corner::Hard},
                        {0, kHeight}},
                       16),
                 fold),
          kMainPaint);
    // The cuff and its piping go through the same fold as the cap, so they keep to its surface.
    m.Add(Warped(Lathe({{0.515f, -0.01f}, {0.525f, kCuff, Corner::Hard}, {0.49f, kCuff, Corner::Hard}}, 16),
                 fold),
          kMainPaint.Shaded(0.85f));
    m.Add(
        Warped(Lathe({{0.527f, kCuff - 0.035f}, {0.53f, kCuff + 0.005f, Corner::Hard}, {0.5f, kCuff + 0.005f}},
                     16),
               fold),
        kCream);
    std::vector<Vec3> crease;
    // Follows the top edge by sending points of the unfolded middle line through the same fold.
    for (const float along : {-1.0f, -0.5f, 0.0f, 0.5f, 1.0f})
        crease.push_back(fold({0, kHeight, 0.5f * along}));
    m.Add(Tube(Curve(crease, 2), 0.026f, 4), kCream);
    m.Add(Lump({0.17f, 0.17f, 0.04f}, 2, 0, 7), kCream).Turned({-12, 55, 0}).At({0.345f, 0.18f, 0.33f});
    m.Add(Sphere(0.05f, 5), kGold).Scaled({1, 1, 0.4f}).Turned({-12, 55, 0}).At({0.362f, 0.183f, 0.342f});
}

/// Each hat is drawn standing on y = 0.
void AddHat(MeshBuilder& m, Hat hat) {
    switch (hat) {
        case Hat::None:
            break;
        case Hat::Chef:
            // The band is wider than the white foot. Five puffs form the rim of the top, and the
            // dome after them fills the hole in the middle.
            m.Add(Cone(0.46f, 0.42f, 0.4f, 0, 12), kWhite).On({0, 0, 0});
            m.Add(Cylinder(0.475f, 0.11f, 0, 12), kMainPaint).On({0, 0, 0});
            m.Add(Sphere(0.27f, 7), kWhite).At({0, 0.5f, 0.29f}).Around(5);
            m.Add(Dome(0.3f, 8), kWhite).At({0, 0.53f, 0});
            break;
        case Hat::PaperCap:
            // Worn at a slant, which shows off the badge.
            m.Add(BuildMesh(AddPaperCap)).Turned({0, 0, 8});
            break;
        case Hat::Cap:
            m.Add(Dome(0.53f, 12), kMainPaint).Scaled({1, 0.78f, 1}).At({0, -0.04f, 0});
            m.Add(Ellipsoid({0.66f, 0.08f, 0.6f}, 8), kMainPaint.Shaded(0.8f))
                .Turned({14, 0, 0})
                .At({0, -0.02f, 0.56f});
            m.Add(Sphere(0.06f, 5), kWhite).At({0, 0.38f, 0});
            break;
        case Hat::Beanie:
            m.Add(Dome(0.51f, 12), kMainPaint);
            m.Add(Torus(0.48f, 0.09f, 12, 4), kCream);
            m.Add(Sphere(0.15f, 6), kCream).At({0, 0.58f, 0});
            break;
        case Hat::Straw:
            AddBrimmedHat(m, 0.76f, 0.37f, 0.34f, kRed);
            break;
        case Hat::Cowboy:
            AddBrimmedHat(m, 0.66f, 0.32f, 0.46f, kInk);
            m.Add(Ellipsoid({0.42f, 0.09f, 1.05f}, 8), kMainPaint)
                .Turned({0, 0, 32})
                .At({0.68f, 0.1f, 0})
                .MirroredX();
            break;
        case Hat::Top:
            AddBrimmedHat(m, 0.62f, 0.47f, 0.72f, kGold);
            break;
        case Hat::Crown:
            // The ring and points are always gold; the look's hat colour goes to the cloth inside.
            // Points and gems are both repeated six times from the front, so a gem sits below each
            // point.
            m.Add(Cone(0.43f, 0.46f, 0.22f, 0, 12), kGold).On({0, 0.04f, 0});
            m.Add(Dome(0.38f, 8), kMainPaint).Scaled({1, 0.6f, 1}).At({0, 0.24f, 0});
            m.Add(Cone(0.15f, 0, 0.34f, 0, 4), kGold).On({0, 0.24f, 0.37f}).Around(6);
            m.Add(Sphere(0.075f, 4), kGem).At({0, 0.15f, 0.45f}).Around(6);
            break;
        case Hat::Headband:
            m.Add(Torus(0.51f, 0.07f, 12, 4), kMainPaint);
            m.Add(Ellipsoid({0.14f, 0.07f, 0.5f}, 5), kMainPaint)
                .Turned({-25, -25, 0})
                .At({0.1f, -0.08f, -0.72f})
                .MirroredX();
            break;
        case Hat::Helmet:
            // Larger than the head and set lower than other hats, so it encloses the top of the
            // head instead of resting on it.
            m.Add(Dome(0.62f, 12), kWhite).At({0, -0.12f, 0});
            m.Add(Torus(0.61f, 0.06f, 12, 4), kMainPaint).At({0, -0.12f, 0});
            // Turned on its side, one cylinder runs right through the helmet and shows as a knob
            // over each ear.
            m.Add(Cylinder(0.13f, 1.34f, 0, 8), kMainPaint).Turned({0, 0, 90}).At({0, -0.2f, 0});
            // Starts just inside the dome, whose top is at 0.5, and ends inside the ball.
            m.Add(Cylinder(0.025f, 0.3f, 0, 4), kSteel).On({0, 0.48f, 0});
            m.Add(Sphere(0.08f, 6), kRed).At({0, 0.8f, 0});
            break;
    }
}

/// A piece of clothing that lies on the chest.
MeshPart& AddBib(MeshBuilder& m, Vec2 size, float y, Paint paint, float lift = 0) {
    // The chest slopes back as it narrows, so the piece leans by 7 degrees and moves back by 0.12
    // for each unit of height, which is the same slope. At y = 0.35 it sits at z = 0.283. `lift`
    // brings one piece in front of another, such as the tie on the shirt.
    return m.Add(RoundedBox({size, 0.12f}, 0.05f), paint)
        .Turned({-7, 0, 0})
        .At({0, y, 0.325f - 0.12f * y + lift});
}

void AddTorso(MeshBuilder& m, Outfit outfit) {
    // Dresses and robes widen to a skirt that hangs to -0.2 and covers the top of the legs.
    const bool flares = outfit == Outfit::Dress || outfit == Outfit::Robe;
    const ProfilePoint hem = flares ? ProfilePoint{0.56f, -0.2f, Corner::Hard} : ProfilePoint{0.38f, -0.05f};
    // The first point lies on the axis, which closes the underside. The scale makes the body
    // shallower than it is wide; belts around it use the same 0.86 to fit.
    MeshPart& body =
        m.Add(Lathe({{0, hem.y - 0.04f}, hem, {0.41f, 0.18f}, {0.35f, 0.55f}, {0.16f, 0.72f}}, 10), kMainPaint)
            .Scaled({1, 1, 0.86f});
    switch (outfit) {
        case Outfit::Shirt:
            m.Add(Extrusion(StarOutline(5, 0.17f, 0.08f), 0.05f), kAccentPaint)
                .Turned({-8, 0, 0})
                .At({0, 0.28f, 0.34f});
            break;
        case Outfit::Stripes:
            body.Banded(kAccentPaint, kUp, 0.17f);
            break;
        case Outfit::Dress:
            m.Add(Torus(0.4f, 0.055f, 10, 4), kAccentPaint).Scaled({1, 1, 0.86f}).At({0, 0.2f, 0});
            break;
        case Outfit::Apron:
            body.PaintedFaces([](Vec3 center, Vec3) {
                // Below 0.18 the apron wraps round towards the sides, and above that it narrows to
                // a bib. A face at z = 0.2 is covered at y = 0.1 but not at y = 0.4.
                const bool covered = center.z > (center.y < 0.18f ? 0.1f : 0.26f) && center.y < 0.55f;
                return covered ? kAccentPaint : kMainPaint;
            });
            m.Add(Torus(0.4f, 0.04f, 10, 3), kAccentPaint).Scaled({1, 1, 0.86f}).At({0, 0.16f, 0});
            break;
        case Outfit::ChefCoat:
            m.Add(Torus(0.26f, 0.09f, 10, 4), kAccentPaint).At({0, 0.6f, 0.02f});
            // Two buttons, one above the other, then mirrored to make four. The step back in z
            // follows the slope of the chest.
            m.Add(Sphere(0.045f, 4), kInk)
                .At({0.12f, 0.14f, 0.335f})
                .Repeated(2, {0, 0.2f, -0.02f})
                .MirroredX();
            m.Add(Torus(0.39f, 0.055f, 10, 3), kAccentPaint).Scaled({1, 1, 0.86f}).At({0, 0.0f, 0});
            break;
        case Outfit::Suit:
            AddBib(m, {0.26f, 0.46f}, 0.35f, kWhite);
            AddBib(m, {0.11f, 0.38f}, 0.34f, kAccentPaint, 0.02f);
            break;
        case Outfit::Robe:
            m.Add(Torus(0.3f, 0.12f, 10, 5), kWhite).At({0, 0.6f, 0});
            // The cape hangs behind the back, tilted so that its lower edge stands away from the
            // legs.
            m.Add(Ellipsoid({1.1f, 1.15f, 0.3f}, 8), kAccentPaint).Turned({16, 0, 0}).At({0, 0.1f, -0.38f});
            m.Add(Cylinder(0.12f, 0.06f, 0, 8), kGold).Turned({80, 0, 0}).At({0, 0.32f, 0.35f});
            break;
    }
}

}  // namespace

// The key pairs both choices, since either one changes the mesh. Colours are not part of it, as
// they come from the material.
MeshRef HeadModel(Hair hair, FaceExtra extra) {
    return Variant(std::pair{hair, extra}, [=](MeshBuilder& m) {
        m.Add(Sphere(kHeadRadius, 14), kMainPaint).At(kHeadCenter);
        AddFace(m);
        AddExtra(m, extra);
        AddHair(m, hair);
    });
}

MeshRef HatModel(Hat hat) {
    // An empty reference, so there is no mesh to draw; AddHead doesn't ask for one in this case.
    if (hat == Hat::None) return {};
    return Variant(hat, [=](MeshBuilder& m) {
        // The hat is first built as a mesh of its own, so that one turn tips it as a whole. Tipped
        // back like the hair, it leaves the face in view.
        m.Add(BuildMesh([=](MeshBuilder& upright) { AddHat(upright, hat); }))
            .Turned({-18, 0, 0})
            .At({0, kHatLine, -0.09f});
    });
}

MeshRef TorsoModel(Outfit outfit) {
    return Variant(outfit, [=](MeshBuilder& m) { AddTorso(m, outfit); });
}

// Hangs down from the shoulder at the origin, so turning the object swings the whole arm. The
// accent paint is the hand.
MeshRef ArmModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Capsule(0.125f, 0.56f, 6), kMainPaint).At({0, -0.18f, 0});
        m.Add(Sphere(0.135f, 6), kAccentPaint).At({0, -0.5f, 0});
    });
}

MeshRef LegModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(0.125f, 0.16f, 0.5f, 0, 6), kMainPaint).At({0, -0.22f, 0});
        // The sole is at -0.48 - 0.11 = -0.59, which matches the height at which AddPerson puts
        // the body. Change one and the feet leave the ground.
        m.Add(Ellipsoid({0.3f, 0.22f, 0.44f}, 6), kAccentPaint).At({0, -0.48f, 0.06f});
    });
}

MeshRef MagicGloveModel() {
    return CachedMesh([](MeshBuilder& m) {
        // Wide enough to swallow the hand of ArmModel, and drawn in the arm's own space, so it
        // needs no offset when attached.
        m.Add(Ellipsoid({0.4f, 0.46f, 0.4f}, 8), kPurple).At({0, -0.56f, 0});
        m.Add(Sphere(0.11f, 6), kPurple).At({0, -0.5f, 0.22f});
        m.Add(Torus(0.16f, 0.06f, 8, 4), kGold).At({0, -0.34f, 0});
    });
}

}  // namespace spud
