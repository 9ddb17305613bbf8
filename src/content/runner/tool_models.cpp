/*
 * Builds the peeler, cutter and fryer gates in three skins and to a given width. AddToolLook turns
 * the tool and skin into a material, puts up the arch with its sign, then adds the moving works: a
 * spinning reel, chopping blades or a dunked basket. The Describe functions only shape meshes,
 * marking areas as main or accent paint, and the material supplies those two colours, so a mesh
 * need not know which tool it belongs to. MadeToMeasure takes such a function together with its
 * measurements.
 */
#include "content/runner/tool_models.h"

#include <array>

#include "content/art/effects.h"
#include "content/runner/hazard.h"
#include "content/runner/piece_parts.h"
#include "platform/animation/spin.h"

namespace spud {
namespace {

using namespace palette;
using Tool = ShopItemTypes::Types;

// The values index the colours in ToolStyle and the list in DescribeArch, so the order must match
// in all of them.
enum Skin { kClassic, kCandy, kRoyal };

constexpr float kArchHeight = 3.5f;
constexpr float kPostInset = 0.28f;  ///< keeps the posts of two gates side by side apart
constexpr float kSignRadius = 1.15f;

// Shared by the vat, the basket's motion and the bubbles, which keeps them level with one another.
constexpr float kOilLevel = 0.1f;

// The sign's icon, and one main and one accent colour for each skin, in the order of Skin.
struct ToolStyle {
    const char* icon;
    Color main[kToolSkinCount];
    Color accent[kToolSkinCount];
};

/// None is red, so a gate is never taken for a danger.
const ToolStyle& StyleOf(Tool tool) {
    static constexpr ToolStyle kPeeler{
        "peeler", {kGreen, Hex(0x4FE3A5), kDarkGreen}, {kDarkGreen, kPink, kGold}};
    static constexpr ToolStyle kCutter{
        "knife", {kPurple, Hex(0xB47CFF), Hex(0x5B35B5)}, {Hex(0x6E3FD0), kPink, kGold}};
    static constexpr ToolStyle kFryer{"fries", {kSnow, Hex(0x6FE6FF), kNavy}, {kBlue, kPink, kGold}};
    // Any tool other than Peeler and Cutter gets the fryer's style.
    return tool == Tool::Peeler ? kPeeler : tool == Tool::Cutter ? kCutter : kFryer;
}

/// For blades and oil, which would look dull in the shade of their arch.
Material Gleaming(Material paint) {
    // `paint` is a copy, so the arch and the mat keep the lower glow they were given.
    paint.glow = 0.5f;
    return paint;
}

// Rounds to the whole number of parts that fits `width` at about `pitch`, and at least one. A
// width of 4.44 at a pitch of 0.8 gives 5.55, hence 6 parts; a width of 0.3 would give 0 and is
// raised to 1.
int CountAcross(float width, float pitch) { return std::max(1, static_cast<int>(std::round(width / pitch))); }

// In each arch `x` is the distance from the middle to a post. For a gate 5 wide it is 2.22, and
// this beam of 2 * x + 0.56 spans the full 5.
void DescribeClassicArch(MeshBuilder& m, float x) {
    m.Add(RoundedBox({0.5f, kArchHeight, 0.7f}, 0.16f), kMainPaint)
        .ShadedBelow(0.85f)
        .On({x, 0, 0})
        .MirroredX();
    m.Add(RoundedBox({0.6f, 0.5f, 1.1f}, 0.14f), kAccentPaint).On({x, 0, 0}).MirroredX();
    m.Add(RoundedBox({2 * x + 0.56f, 0.5f, 0.56f}, 0.16f), kMainPaint).At({0, kArchHeight, 0});
    InRow(m.Add(Dome(0.15f, 6), kGlass).Turned(-kAlongZ), CountAcross(2 * x, 0.8f), 2 * x,
          {0, kArchHeight, -0.28f});
}

void DescribeCandyArch(MeshBuilder& m, float x) {
    m.Add(Cylinder(0.27f, kArchHeight, 0, 6), kWhite)
        .Banded(kMainPaint, {0.6f, 1, 0}, 0.6f)
        .On({x, 0, 0})
        .MirroredX();
    m.Add(Box({2 * x, 0.36f, 0.5f}), kMainPaint).At({0, kArchHeight - 0.03f, 0});
    InRow(m.Add(Dome(0.34f, 6), kWhite), CountAcross(2 * x, 1.05f), 2 * x, {0, kArchHeight + 0.15f, 0});
    m.Add(Cone(0.25f, 0.44f, 0.7f, 0, 8), kWood).At({x, kArchHeight, 0}).MirroredX();
    m.Add(Sphere(0.48f, 8), kAccentPaint).At({x, kArchHeight + 0.6f, 0}).MirroredX();
}

void DescribeRoyalArch(MeshBuilder& m, float x) {
    m.Add(Cylinder(0.3f, kArchHeight, 0, 8), kMainPaint).On({x, 0, 0}).MirroredX();
    // The repeat at arch height makes one collar serve as both foot and capital of a post. It is
    // 0.4 tall, which is why the spire starts at kArchHeight + 0.4.
    m.Add(Cylinder(0.42f, 0.4f, 0, 8), kAccentPaint).On({x, 0, 0}).Repeated(2, {0, kArchHeight, 0}).MirroredX();
    m.Add(Cone(0.46f, 0, 1.1f, 0, 8), kMainPaint).On({x, kArchHeight + 0.4f, 0}).MirroredX();
    m.Add(Box({2 * x, 0.3f, 0.4f}), kMainPaint).At({0, kArchHeight - 0.15f, 0});
    m.Add(Box({2 * x, 0.16f, 0.5f}), kAccentPaint).At({0, kArchHeight + 0.08f, 0});
    InRow(m.Add(Box({0.42f, 0.3f, 0.4f}), kAccentPaint), CountAcross(2 * x, 0.85f), 2 * x - 0.6f,
          {0, kArchHeight + 0.3f, 0});
}

void DescribeSign(MeshBuilder& m, int skin) {
    if (skin == kClassic) {
        m.Add(Cylinder(kSignRadius + 0.1f, 0.3f, 0, 20), kAccentPaint).Turned(kAlongZ);
    } else {
        const bool candy = skin == kCandy;
        // Candy's 14 shallow points reach 1.35 and royal's 8 reach 1.6. Both dip to 1.15 between
        // points, so the white disc of radius 1.03 fits inside either.
        m.Add(Extrusion(StarOutline(candy ? 14 : 8, kSignRadius + (candy ? 0.2f : 0.45f), kSignRadius), 0.3f),
              kAccentPaint);
    }
    // The plate is 0.3 thick, so its face is at -0.15. The disc lies 0.02 in front of that, and
    // AddArch puts the icon at -0.22, in front of the disc; the layers must keep this order to be
    // seen.
    m.Add(Disc(kSignRadius - 0.12f, 20), kWhite).Turned(-kAlongZ).At({0, 0, -0.17f});
}

void DescribeArch(MeshBuilder& m, float width, int skin) {
    // Kept in the order of Skin, and at() throws for a skin beyond the list.
    constexpr std::array kArches{DescribeClassicArch, DescribeCandyArch, DescribeRoyalArch};
    kArches.at(skin)(m, width / 2 - kPostInset);
}

void AddArch(Object& parent, const char* icon, int skin, float width, float z, const Material& paint) {
    AddModel(parent, "Arch", MadeToMeasure<DescribeArch>(width, skin), {0, 0, z}, paint);
    // Plate and icon hang from this mount, so they follow it if it moves or turns.
    Object& sign = AddSignMount(parent, {0, kArchHeight, z});
    Object& plate = AddUnshadowed(sign, "Plate", MadeToMeasure<DescribeSign>(skin), {0, 0.75f, 0}, paint);
    AddSignIcon(plate, icon, {0, 0, -0.22f}, 1.75f);
}

/// A reel along x: twisted blades, pinwheels or stars.
void DescribeReel(MeshBuilder& m, float width, int skin) {
    m.Add(Cylinder(0.22f, width + 0.4f, 0, 8), kMainPaint).Turned(kAlongX);
    // Wide reels use a coarser pitch to hold down the number of parts. A reel of 3.8 gets 3.8 /
    // 0.75, about 5 parts; one of 6.8 gets 6 at a pitch of 1.1, where 0.75 would give 9.
    const int count = CountAcross(width, width > 6 ? 1.1f : 0.75f);
    const float step = width / static_cast<float>(count);
    for (int i = 0; i < count; ++i) {
        // Centres the parts on the axle: with 5 parts in a width of 3.8 the step is 0.76, and they
        // run from -1.52 to 1.52.
        const Vec3 at{(i + 0.5f) * step - width / 2, 0, 0};
        // Each part is turned 24 degrees further than its neighbour, which makes the reel look
        // twisted.
        const Vec3 twist{i * 24, 0, 0};
        if (skin == kClassic) {
            // The outer edge slopes from 0.5 to 0.72 across the step, and four copies stand around
            // the axle.
            const Mesh blade =
                Extrusion({{-step / 2, 0}, {step / 2, 0}, {step / 2, 0.72f}, {-step / 2, 0.5f}}, 0.07f);
            m.Add(blade, kSteel).Gradient(kWhite).Turned(twist).At(at).Around(4, kRight);
        } else {
            const bool candy = skin == kCandy;
            // The star is first slanted by 48 degrees about y, and only then turned about the axle
            // by its twist. The other way round, the slant would not follow the twist.
            m.Add(Extrusion(StarOutline(candy ? 6 : 4, 0.78f, candy ? 0.5f : 0.34f), candy ? 0.3f : 0.2f),
                  i % 2 == 0 ? kAccentPaint : Paint{kWhite})
                .Turned({0, 48, 0})
                .Turned(twist)
                .At(at);
        }
    }
}

void DescribeMat(MeshBuilder& m, float width) {
    m.Add(Box({width, 0.06f, 2.8f}), kWhite).On({0, 0, 0});
    // Lies 0.02 above the top of the base, and the arrows are higher again, because surfaces at
    // the same height would flicker.
    m.Add(Tile({width - 0.3f, 2.5f}), kMainPaint).At({0, 0.08f, 0});
    const Mesh arrow =
        Extrusion({{-0.5f, 0}, {0, 0.4f}, {0.5f, 0}, {0.5f, 0.35f}, {0, 0.75f}, {-0.5f, 0.35f}}, 0.04f);
    InRow(m.Add(arrow, kWhite).Turned(kAlongZ), CountAcross(width, 1.6f), width - 0.6f, {0, 0.1f, -1.05f});
}

void AddMat(Object& parent, float width, const Material& paint) {
    AddUnshadowed(parent, "Mat", MadeToMeasure<DescribeMat>(width), {}, paint);
}

void AddPeelerWorks(Object& parent, int skin, float width, const Material& paint) {
    // A gate of 5 gets a reel of 3.8 whose axle is 4.2 long. Its ends, at 2.1, run into the
    // classic posts, whose inner faces are at 1.97, so no gap shows.
    const MeshRef reel = MadeToMeasure<DescribeReel>(width - 1.2f, skin);
    AddModel(parent, "Reel", reel, {0, 1.7f, 0}, Gleaming(paint)).Add<Spin>(Vec3{-420, 0, 0});
    AddMat(parent, width, paint);
}

/// A level frame full of blades: squares, rings or diamonds.
void DescribeBladeGrid(MeshBuilder& m, float width, int skin) {
    constexpr float kDepth = 1.3f;
    m.Add(Box({width, 0.3f, 0.16f}), kAccentPaint).At({0, 0.3f, kDepth / 2}).MirroredZ();
    m.Add(Box({0.3f, 0.4f, kDepth + 0.2f}), kMainPaint).At({width / 2, 0.3f, 0}).MirroredX();
    const int cells = CountAcross(width, 0.85f);
    const Mesh tooth = Extrusion({{-0.4f, 0.2f}, {0.4f, 0.2f}, {0.4f, -0.4f}, {-0.4f, -0.1f}}, 0.05f);
    InRow(m.Add(tooth, kWhite).Gradient(kSteel), cells, width, {0, 0, -kDepth / 2});
    if (skin == kClassic) {
        InRow(m.Add(Box({0.07f, 0.4f, kDepth}), kWhite), cells + 2, width, {0, 0.15f, 0});
        m.Add(Box({width, 0.3f, 0.07f}), kSteel).At({0, 0.15f, 0});
    } else if (skin == kCandy) {
        const Mesh ring =
            Lathe({{0.66f, 0, Corner::Hard}, {0.66f, 0.4f, Corner::Hard}, {0.54f, 0.4f}, {0.6f, 0}}, 8);
        InRow(m.Add(ring, kWhite), CountAcross(width, 1.35f), width, {0, 0, 0});
    } else {
        for (const float turn : {-30.0f, 30.0f}) {
            // A bar turned by 30 degrees covers less depth, so it is made longer: 1.3 * 1.12 * cos
            // 30 is about 1.26, nearly the whole depth of the frame. The two opposite turns cross
            // to form diamonds.
            InRow(m.Add(Box({0.08f, 0.36f, kDepth * 1.12f}), kAccentPaint).Turned({0, turn, 0}), cells,
                  width - 0.5f, {0, 0.15f, 0});
        }
    }
    m.Add(Cylinder(0.1f, 1.5f, 0, 6), kSteel).On({width / 2, 0.4f, 0}).MirroredX();
}

void AddCutterWorks(Object& parent, int skin, float width, const Material& paint) {
    const MeshRef grid = MadeToMeasure<DescribeBladeGrid>(width - 1.3f, skin);
    // With no lift the grid is 0.6 up. Its teeth reach 0.4 below its origin, so their tips stop at
    // 0.2, above the mat.
    const auto chop = [](float cycle) { return PartPose{{0, 0.6f + 1.3f * StrikeLift(cycle), 0}}; };
    AddModel(parent, "Blades", grid, {}, Gleaming(paint)).Add<PartLoop>(chop, 0.6f);
    AddMat(parent, width, paint);
}

void DescribeVat(MeshBuilder& m, float width, float length) {
    m.Add(RoundedBox({0.45f, 0.6f, length}, 0.15f), kMainPaint).On({width / 2 - 0.23f, -0.1f, 0}).MirroredX();
    // The end walls stop at 0.26 and the side walls at 0.5, which leaves a lower rim where the
    // line passes.
    m.Add(RoundedBox({width, 0.36f, 0.45f}, 0.15f), kMainPaint).On({0, -0.1f, length / 2 - 0.2f}).MirroredZ();
    static constexpr Color kDeepOil = Hex(0xE8820F);
    m.Add(Tile({width - 0.5f, length - 0.5f}), kDeepOil).At({0, kOilLevel - 0.03f, 0});
    // Painted comes before Scaled because on the unit disc the distance from the middle runs from
    // 0 to 1, as the mix needs. The rim thus ends in the colour of the tile below, which fills the
    // corners outside the oval.
    m.Add(Disc(1), kOil)
        .Painted([](Vec3 point) { return Mix(kOil, kDeepOil, glm::length(point)); })
        .Scaled({width / 2 - 0.4f, 1, length / 2 - 0.4f})
        .At({0, kOilLevel, 0});
}

/// A wire basket, open at both ends for the line, with its handle on the right.
void DescribeBasket(MeshBuilder& m, float width, float length) {
    const float x = width / 2;
    // This counts the gaps, so there is one more upright than that: a length of 3.1 gives 4 gaps
    // of 0.775 and 5 uprights a side.
    const int ribs = CountAcross(length, 0.8f);
    const Vec3 rib{0, 0, length / static_cast<float>(ribs)};
    m.Add(Box({width, 0.08f, 0.1f}), kSteel).At({0, 0, length / 2}).MirroredZ();
    InRow(m.Add(Box({0.05f, 0.05f, length}), kSteel), CountAcross(width, 1.1f), width, {0, -0.05f, 0});
    m.Add(Box({0.06f, 0.9f, 0.06f}), kWhite).On({x, 0, -length / 2}).Repeated(ribs + 1, rib).MirroredX();
    m.Add(Box({0.06f, 0.06f, length}), kWhite).At({x, 0.45f, 0}).MirroredX();
    m.Add(Box({0.15f, 0.15f, length + 0.1f}), kSteel).At({x, 0.9f, 0}).MirroredX();
    m.Add(Tube({{x, 0.9f, 0.5f}, {x, 1.6f, 0.9f}, {x, 1.8f, 1.4f}}, 0.08f, 5), kSteel);
    m.Add(Capsule(0.2f, 1.3f, 6), kAccentPaint).Turned({70, 0, 0}).At({x, 1.98f, 1.9f});
}

void AddFryerWorks(Object& parent, float width, float length, const Material& paint) {
    const MeshRef vat = MadeToMeasure<DescribeVat>(width, length);
    AddUnshadowed(parent, "Vat", vat, {}, Gleaming(paint));

    // Basket, bubbles and steam share this area, which is smaller than the vat so that they stay
    // inside its walls. A vat of 5 by 4.4 leaves 3.7 by 3.1.
    const Vec2 oil{width - 1.3f, length - 1.3f};
    const MeshRef basket = MadeToMeasure<DescribeBasket>(oil.x, oil.y);
    const auto dunk = [](float cycle) { return PartPose{{0, kOilLevel + 0.06f + 0.1f * Sway(cycle), 0}}; };
    AddUnshadowed(parent, "Basket", basket, {}, paint).Add<PartLoop>(dunk, 1.2f);

    ParticleSettings bubbles = effects::OilBubbles(oil);
    bubbles.size = {0.25f, 0.5f};
    bubbles.rate = 26;
    ParticleSettings steam = effects::Steam();
    steam.box = {oil.x, 0, oil.y};
    steam.rate = 4;
    bubbles.playWhenEnabled = steam.playWhenEnabled = true;
    AddEffect(parent, "Bubbles", bubbles, {0, kOilLevel, 0});
    AddEffect(parent, "Steam", steam, {0, 0.4f, 0});
}

}  // namespace

void AddToolLook(Object& parent, Tool tool, int skin) { AddToolLook(parent, tool, skin, 5, 4.4f); }

void AddToolLook(Object& parent, Tool tool, int skin, float width, float length) {
    const ToolStyle& style = StyleOf(tool);
    // `skin` must be 0 to 2, as it picks one entry from each colour array.
    const Material paint{.color = style.main[skin],
                         .accent = style.accent[skin],
                         .gloss = skin == kRoyal ? 0.7f : 0.4f,
                         .glow = 0.25f};
    // A fryer's arch stands at its far end, where it hides nothing of the dip.
    AddArch(parent, style.icon, skin, width, tool == Tool::Fryer ? length / 2 - 0.3f : 0, paint);
    if (tool == Tool::Peeler) AddPeelerWorks(parent, skin, width, paint);
    if (tool == Tool::Cutter) AddCutterWorks(parent, skin, width, paint);
    if (tool == Tool::Fryer) AddFryerWorks(parent, width, length, paint);
}

}  // namespace spud
