/*
 * Describes the game's particle effects as plain settings and attaches them to objects. Small
 * meshes, each about one unit across and painted kMainPaint, are paired with colours, speeds and
 * lifetimes, and each call returns its own settings for the caller to alter before passing them to
 * AddEffect. The one-shot effects set a burst, while those that run on set a rate and loop
 * instead.
 */
#include "content/art/effects.h"

#include "content/art/palette.h"
#include "platform/render/mesh_builder.h"
#include "platform/scene/object.h"

namespace spud {

using namespace palette;

// The system gets a child object of its own, so its position is relative to the parent. The
// returned reference is what a caller needs to start it.
ParticleSystem& AddEffect(Object& parent, std::string name, ParticleSettings settings, Vec3 position) {
    return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(settings));
}

namespace effects {
namespace {

// A diameter of 1 lets an effect's size be read directly as the particle's width.
MeshRef Ball() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Sphere(0.5f, 7), kMainPaint); });
}

MeshRef Stick() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Box({1, 0.3f, 0.3f}), kMainPaint); });
}

MeshRef Scrap() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Box({1, 0.04f, 0.6f}), kMainPaint); });
}

MeshRef Curl() {
    return CachedMesh([](MeshBuilder& m) {
        // The stretch along z turns a thin bent wire into a broad strip of peel.
        m.Add(Arc(0.4f, 0.06f, 0, 220, 4, 3), kMainPaint).Scaled({1, 1, 3.5f});
    });
}

MeshRef Coin() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Cylinder(0.5f, 0.14f, 0, 10), kMainPaint);
        // The coin is 0.14 thick, so its face is at 0.07 and the inner disc lies 0.005 above it.
        // The half turn about x puts the same disc on the underside, since a tumbling coin shows
        // both.
        m.Add(Disc(0.34f, 10), kMainPaint.Shaded(0.85f)).At({0, 0.075f, 0}).Around(2, kRight);
    });
}

MeshRef Bill() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(Box({1, 0.03f, 0.52f}), kMainPaint);
        // The layers rise from the note's surface at 0.015 to 0.02 and 0.026, so neither hides the
        // other, and the half turns repeat them below.
        m.Add(Tile({0.84f, 0.38f}), kMainPaint.Shaded(0.78f)).At({0, 0.02f, 0}).Around(2, kRight);
        m.Add(Disc(0.14f, 6), kCream).At({0, 0.026f, 0}).Around(2, kRight);
    });
}

MeshRef Star() {
    return CachedMesh([](MeshBuilder& m) { m.Add(Extrusion(StarOutline(4, 0.5f, 0.2f), 0.14f), kMainPaint); });
}

}  // namespace

// clang-format off
ParticleSettings Peel() {
    // In these lists, fields that are not named keep their defaults, and those that are must
    // follow the order of their declaration or the code does not compile.
    return {.mesh = Curl(), .colors = {kPotatoSkin, kPotatoSkin.Shaded(0.8f), kWood}, .burst = 7,
            .box = {1, 0.2f, 0.4f}, .cone = 55, .speed = {4, 7}, .gravity = 16,
            .lifetime = {0.5f, 0.8f}, .size = {0.4f, 0.65f}, .spin = 700};
}

ParticleSettings Chips(Color color) {
    return {.mesh = Stick(), .colors = {color, color.Shaded(0.9f)}, .burst = 9,
            .box = {1, 0.2f, 0.4f}, .cone = 55, .speed = {4, 7}, .gravity = 18,
            .lifetime = {0.5f, 0.75f}, .size = {0.3f, 0.55f}, .spin = 800};
}

ParticleSettings Sparks() {
    return {.mesh = Stick(), .colors = {kYellow, kOrange, kCream}, .glow = 1, .burst = 16,
            .cone = 85, .speed = {6, 12}, .gravity = 14, .drag = 3,
            .lifetime = {0.35f, 0.6f}, .size = {0.3f, 0.5f}, .spin = 900};
}

ParticleSettings DustPuff() {
    // Negative gravity lets the puff drift upwards, while the strong drag soon stops its first
    // push.
    return {.mesh = Ball(), .colors = {kCream, kWhite}, .gloss = 0, .glow = 0.5f, .burst = 9,
            .box = {0.6f, 0.1f, 0.6f}, .cone = 95, .speed = {3, 5}, .gravity = -2, .drag = 5,
            .lifetime = {0.4f, 0.65f}, .size = {0.35f, 0.6f}, .growth = 1.7f};
}

ParticleSettings Coins() {
    return {.mesh = Coin(), .colors = {kGold, kYellow}, .gloss = 0.8f, .glow = 0.35f, .burst = 9,
            .cone = 28, .speed = {6, 9}, .gravity = 18,
            .lifetime = {0.7f, 0.95f}, .size = {0.45f, 0.55f}, .spin = 800};
}

ParticleSettings Bills() {
    return {.mesh = Bill(), .colors = {kGreen, Mix(kGreen, kLime, 0.5f)}, .glow = 0.35f, .burst = 40,
            .cone = 45, .speed = {8, 16}, .gravity = 7, .drag = 2.5f,
            .lifetime = {1.6f, 2.4f}, .size = {0.75f, 0.95f}, .spin = 420};
}

ParticleSettings Confetti() {
    return {.mesh = Scrap(), .colors = {kRed, kYellow, kGreen, kGem, kPink, kPurple}, .glow = 0.6f, .burst = 80,
            .cone = 42, .speed = {7, 17}, .gravity = 7, .drag = 3,
            .lifetime = {1.5f, 2.5f}, .size = {0.28f, 0.42f}, .spin = 800};
}

ParticleSettings Sparkle() {
    return {.mesh = Star(), .colors = {kWhite, kYellow}, .glow = 1, .burst = 10,
            .box = {0.8f, 0.8f, 0.8f}, .cone = 180, .speed = {2, 4}, .gravity = -2, .drag = 3,
            .lifetime = {0.5f, 0.8f}, .size = {0.5f, 0.85f}, .spin = 160};
}

ParticleSettings Steam() {
    // The colour starts out partly transparent, and fades is set as well, so a puff thins out
    // while it grows instead of vanishing at full size.
    return {.mesh = Ball(), .colors = {kWhite.WithAlpha(0.6f)}, .gloss = 0, .glow = 0.8f, .rate = 8, .loop = true,
            .box = {0.7f, 0, 0.7f}, .cone = 14, .speed = {1, 1.7f}, .gravity = -0.6f,
            .lifetime = {0.9f, 1.3f}, .size = {0.25f, 0.4f}, .growth = 2.4f, .fades = true};
}

ParticleSettings OilBubbles(Vec2 surface) {
    return {.mesh = Ball(), .colors = {kYellow, kPeeled, kOil}, .gloss = 0.8f, .glow = 0.4f, .rate = 22, .loop = true,
            .box = {surface.x, 0, surface.y}, .cone = 10, .speed = {0.1f, 0.45f},
            .lifetime = {0.4f, 0.7f}, .size = {0.12f, 0.26f}, .growth = 1.8f};
}
// clang-format on

}  // namespace effects
}  // namespace spud
