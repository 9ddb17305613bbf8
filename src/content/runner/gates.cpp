// What the line passes through: the three tools, the trash machine and the skin door.

#include "content/art/effects.h"
#include "content/art/potato_models.h"
#include "content/runner/hazard.h"
#include "content/runner/piece_builders.h"
#include "content/runner/piece_parts.h"
#include "content/runner/tool_models.h"
#include "content/shop/potato_skins.h"
#include "content/ui/canvases.h"
#include "content/ui/pictures.h"
#include "economy/item_shop_manager.h"
#include "economy/skin_loaders.h"
#include "meta/skin_door.h"
#include "platform/physics/collider.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

using namespace palette;
using Tool = ShopItemTypes::Types;

/// Makes `object` a trigger from `nearZ` on, for potatoes whose centre is within `width`: one that only brushes
/// a post, or runs through the gate next door, is left alone.
BoxCollider& MakeOpening(Object& object, std::string_view tag, float width, float nearZ,
                         float depth = track::kTriggerDepth) {
    // It reaches under the floor, or a potato would leave it while it dips and enter again as it comes up.
    constexpr float kHeight = 5;
    constexpr float kOverlap = 0.1f;  // so that nothing slips between two gates side by side
    object.tag = tag;
    // Contact begins when a potato's edge meets the box, one radius before its centre does, so the
    // box is narrower than the opening by a radius on each side. The height is centred on y = 0,
    // which puts 2.5 of it above the floor and 2.5 below. The width must stay above the potato's
    // diameter, or the size comes out near zero or negative.
    const Vec3 size{width - 2 * track::kPotatoRadius + kOverlap, kHeight, depth};
    return object.Add<BoxCollider>(size, Vec3{0, 0, nearZ + depth / 2}).AsTrigger();
}

/// The shop switches the loader's parent off and on, so that parent holds nothing else.
void AddSkins(Object& root, Tool tool, const PieceSpec& piece) {
    Object& skins = root.AddChild("Look").AddChild("Skins");
    skins.tag = ItemShopManager::kLoaderTag;
    std::vector<Ref<Object>> variants;
    // The variants are added in skin order, so a place in the loader's list is also the skin's
    // number.
    for (int skin = 0; skin < kToolSkinCount; ++skin) {
        Object& variant = skins.AddChild("Skin" + std::to_string(skin));
        AddToolLook(variant, tool, skin, piece.width, FootprintOf(piece.kind).length);
        // The result of Find is used unchecked: AddToolLook has to give each skin of each tool a
        // child called "Sign".
        ShrinkWhenNear(*variant.Find("Sign"));
        variants.emplace_back(variant);
    }
    auto& loader = skins.Add<ShopItemLoader>();
    loader.items = std::move(variants);
    loader.type = tool;
}

/// Spreads an effect over a gate, since it cannot know where the potato passes.
ParticleSettings Across(ParticleSettings effect, float width) {
    // A gate 5 wide gets an emitter 3 wide. The settings come in by value, so the caller's effect
    // keeps its own box.
    effect.box.x = width * 0.6f;
    return effect;
}

// The scanner stands behind the belt. Its posts are 1 deep, so they start at z = 1.2, just where a
// belt of 2.4 about the origin ends.
constexpr float kScannerZ = 1.7f;
constexpr float kScannerHeight = 4.2f;
constexpr float kBeltDepth = 2.4f;
// The bin's rim reaches 1.45 + 0.17 = 1.62 from its centre, so 1.7 keeps it just off the edge of
// the track.
constexpr float kRejectBinX = track::kHalfWidth + 1.7f;

MeshRef ScannerModel() {
    return CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({0.9f, kScannerHeight + 1, 1}, 0.2f), kWhite)
            .On({track::kHalfWidth + 0.3f, -1, 0})
            .MirroredX();
        m.Add(Box({0.5f, 0.4f, 1.1f}), kGreen)
            .At({track::kHalfWidth + 0.3f, 1, 0})
            .Repeated(3, {0, 0.8f, 0})
            .MirroredX();
        m.Add(RoundedBox({2 * track::kHalfWidth + 1.5f, 0.6f, 1.1f}, 0.2f), kNavy).At({0, kScannerHeight, 0});
        m.Add(Dome(0.4f, 8), kAmber).At({track::kHalfWidth + 0.2f, kScannerHeight + 0.3f, 0}).MirroredX();
        // The belt is part of the scanner's mesh, so it is moved back by the scanner's own offset
        // to lie about the root's origin. Its rubber top at 0.08 clears the steel bed, which is
        // 0.06 thick, and the bed shows 0.2 before and behind it.
        m.Add(Box({2 * track::kHalfWidth + 0.6f, 0.06f, kBeltDepth + 0.4f}), kSteel).On({0, 0, -kScannerZ});
        m.Add(Tile({2 * track::kHalfWidth + 0.6f, kBeltDepth}), kRubber).At({0, 0.08f, -kScannerZ});
    });
}

/// Peeler + knife + fries = a tick.
void AddRecipeBoard(Object& scanner) {
    constexpr float kPitch = 2.2f;
    const MeshRef panel = CachedMesh([](MeshBuilder& m) {
        m.Add(RoundedBox({9.2f, 2, 0.3f}, 0.14f), kNavy);
        // From here on each layer lies nearer to the viewer, who looks along +z: the white sheet
        // at -0.17, the signs at -0.2, the icons at -0.24. Equal depths would flicker.
        m.Add(Quad({8.85f, 1.68f}), kWhite).At({0, 0, -0.17f});
        // This line and the next cross two bars at x = -2.2 and again at 0 to make both plus
        // signs; the one after stacks two bars at x = 2.2 for the equals sign.
        m.Add(Quad({0.5f, 0.15f}), kInk).At({-kPitch, 0, -0.2f}).Repeated(2, {kPitch, 0, 0});
        m.Add(Quad({0.15f, 0.5f}), kInk).At({-kPitch, 0, -0.2f}).Repeated(2, {kPitch, 0, 0});
        m.Add(Quad({0.5f, 0.14f}), kInk).At({kPitch, -0.13f, -0.2f}).Repeated(2, {0, 0.26f, 0});
    });
    Object& sign = AddSignMount(scanner, {0, kScannerHeight, -0.1f});
    ShrinkWhenNear(sign);
    Object& board = AddUnshadowed(sign, "Board", panel, {0, 0.6f, 0}, {.glow = 0.4f});
    // Four icons, one pitch apart and centred, stand at -3.3, -1.1, 1.1 and 3.3, which leaves the
    // signs on the panel midway between them.
    float x = -1.5f * kPitch;
    for (const char* icon : {"peeler", "knife", "fries", "check"}) {
        AddSignIcon(board, icon, {x, 0, -0.24f}, 1.6f);
        x += kPitch;
    }
}

void AddBeltArrows(Object& root, float side) {
    constexpr float kPitch = 1.25f;
    const MeshRef arrows = CachedMesh([](MeshBuilder& m) {
        const Mesh arrow = Extrusion(
            {{-0.45f, -0.9f}, {-0.1f, -0.9f}, {0.45f, 0}, {-0.1f, 0.9f}, {-0.45f, 0.9f}, {0.1f, 0}}, 0.03f);
        InRow(m.Add(arrow, kYellow).Turned(kAlongZ), 7, 7 * kPitch, {0, 0.1f, 0});
    });
    Object& belt = root.AddChild("Belt");
    // The turn for the other side is on the parent, because PartLoop writes the position and
    // angles of its own object at every update and would wipe out a turn made on the arrows.
    belt.SetLocalEulerAngles({0, side > 0 ? 0 : 180, 0});
    AddUnshadowed(belt, "Arrows", arrows)
        .Add<PartLoop>(
            [](float cycle) {
                // The row slides by exactly one pitch, from -0.625 to 0.625. At the end of a loop
                // each arrow stands where its neighbour began, so the jump back does not show
                // inside the row. The path and the spacing must keep the same pitch.
                return PartPose{{(cycle - 0.5f) * kPitch, 0, 0}};
            },
            0.35f);
}

void AddRejectBin(Object& root, float x) {
    const MeshRef model = CachedMesh([](MeshBuilder& m) {
        m.Add(Cone(1.15f, 1.45f, 3.2f, 0, 20), kDarkSteel).Striped(kSteel, 10).At({0, -1.4f, 0});
        m.Add(Torus(1.45f, 0.17f, 16, 5), kRed).At({0, 0.25f, 0});
        // The dark disc lies just above the cone's top, at about 0.2, and inside the red rim, so
        // the bin looks open without having an inside.
        m.Add(Disc(1.4f), kInk).At({0, 0.22f, 0});
        m.Add(Cone(1.45f, 1.2f, 0.25f, 0, 16), kSteel).Turned({100, 0, 0}).At({0, 1.6f, 1.75f});
    });
    Object& bin = AddModel(root, "targetRef", model, {x, 0, 0}, kEnamel);
    AddSignIcon(bin, "trash", {0, 1.6f, 1.5f}, 1.8f).SetLocalEulerAngles({10, 0, 0});
    AddPostFromGround(bin, {0, -2.9f, 0}, 1, kDarkSteel);
}

constexpr float kDoorHeight = 3.2f;

// BuildSkinDoor hands this to MadeToMeasure as a template argument, so the shape may depend on
// nothing but the width.
void DescribeDoorFrame(MeshBuilder& m, float width) {
    // The centre of a post. At 0.55 wide it ends 0.025 inside the door's width, so doors side by
    // side do not run into each other.
    const float x = width / 2 - 0.3f;
    m.Add(RoundedBox({0.55f, kDoorHeight, 0.6f}, 0.16f), kAmber).On({x, 0, 0}).MirroredX();
    m.Add(RoundedBox({width, 0.6f, 0.7f}, 0.2f), kAmber).At({0, kDoorHeight, 0});
    // Four lamps at heights 0.5, 1.2, 1.9 and 2.6, the last of them still below the lintel, which
    // begins at 2.9.
    m.Add(Dome(0.15f, 6), kWhite).Turned(-kAlongZ).At({x, 0.5f, -0.3f}).Repeated(4, {0, 0.7f, 0}).MirroredX();
    m.Add(Extrusion(StarOutline(5, 0.6f, 0.3f), 0.2f), kYellow)
        .At({x - 0.1f, kDoorHeight + 0.8f, 0})
        .MirroredX();

    m.Add(Box({width, 0.06f, 2.2f}), kAmber).On({0, 0, 0});
}

// The image is made without a picture. BuildSkinDoor passes it to RVDoor together with the sprites
// it can show.
Image& AddDoorPicture(Object& frame) {
    const MeshRef rosette = CachedMesh([](MeshBuilder& m) {
        m.Add(Extrusion(StarOutline(12, 1.75f, 1.45f), 0.25f), kYellow);
        m.Add(Disc(1.35f, 20), kPurple).Turned(-kAlongZ).At({0, 0, -0.15f});
    });
    Object& sign = AddSignMount(frame, {0, kDoorHeight, 0});
    ShrinkWhenNear(sign);
    Object& plate = AddUnshadowed(sign, "Plate", rosette, {0, 1.2f, 0}, {.glow = 0.4f});
    // The canvas is as wide as the purple disc, 2 * 1.35 = 2.7, and lies 0.05 in front of it.
    return AddImage(AddWorldCanvas(plate, "Canvas", {0, 0, -0.2f}, {256, 256}, 2.7f), "Picture", {});
}

}  // namespace

void BuildPeeler(Object& root, const PieceSpec& piece) {
    MakeOpening(root, track_tags::kPeeler, piece.width, 0.3f);
    AddEffect(root, "_VFX", Across(effects::Peel(), piece.width), {0, 1, -0.5f});
    AddSkins(root, Tool::Peeler, piece);
}

void BuildCutter(Object& root, const PieceSpec& piece) {
    MakeOpening(root, track_tags::kCutter, piece.width, 0.3f);
    // Chips takes one colour, so there is an effect for each of the potato's four colours, all
    // below one "_VFX" object.
    Object& vfx = root.AddChild("_VFX", {0, 0.8f, -0.5f});
    const PotatoColors potato;
    for (const Color color : {potato.friedFlesh, potato.friedSkin, potato.flesh, potato.skin}) {
        AddEffect(vfx, "Chips", Across(effects::Chips(color), piece.width));
    }
    AddSkins(root, Tool::Cutter, piece);
}

void BuildFryer(Object& root, const PieceSpec& piece) {
    const float length = FootprintOf(piece.kind).length;
    // The dip starts 1 in from the near edge of the vat. With the depth of half a vat the trigger
    // then runs to z = 1 whatever the length: a vat 6 long has it from -2 to 1.
    const float dipZ = 1 - length / 2;
    // It takes in half the vat, for a line that is steered in from the side.
    MakeOpening(root, track_tags::kFryer, piece.width, dipZ, length / 2);
    ParticleSettings splash = Across(effects::Chips(kOil), piece.width);
    // Only the mesh is borrowed from the bubbles; the way the splash flies is still that of the
    // chips.
    splash.mesh = effects::OilBubbles({}).mesh;
    splash.size = {0.2f, 0.36f};
    splash.glow = 0.5f;
    splash.burst = 5;
    AddEffect(root, "_VFX", splash, {0, 0.2f, dipZ + 1});
    AddSkins(root, Tool::Fryer, piece);
}

// The near face of the trigger is one potato radius past the origin, so a potato touches it when
// its centre is at z = 0, the middle of the belt.
void BuildTrashMachine(Object& root, const PieceSpec& piece) {
    // A rejected potato stops where it touches the trigger, which must be on the middle of the belt.
    MakeOpening(root, track_tags::kTrashMachine, 2 * kSupportX, track::kPotatoRadius);
    Object& scanner = AddModel(root, "Scanner", ScannerModel(), {0, 0, kScannerZ}, kEnamel);
    for (const float x : {-1.0f, 1.0f})
        AddPostFromGround(scanner, {x * (track::kHalfWidth + 0.3f), 0, 0}, 0.3f, kSteel);
    AddLightSheet(scanner, {2 * track::kHalfWidth, kScannerHeight}, kMint);
    AddRecipeBoard(scanner);
    // The arrows and the bin take their side from the same value, or the belt would carry potatoes
    // away from the bin.
    AddBeltArrows(root, SideOf(piece.position.x));
    AddRejectBin(root, SideOf(piece.position.x) * kRejectBinX);
    // The x in the piece only chooses the side of the bin. The machine spans the whole track, so
    // its root goes back to the middle.
    root.SetLocalPosition({0, piece.position.y, piece.position.z});
}

void BuildSkinDoor(Object& root, const PieceSpec& piece, const GameData& data) {
    using Type = RVDoor::PotatoTypes;
    const MeshRef model = MadeToMeasure<DescribeDoorFrame>(piece.width);
    Object& frame = AddModel(root, "Frame", model, {}, {.gloss = 0.5f, .glow = 0.35f});
    // The tag and the collider sit on a child of their own, and the door component on the root
    // gets the collider by reference.
    BoxCollider& trigger = MakeOpening(frame.AddChild("Trigger"), track_tags::kSkinDoor, piece.width, 0);
    AddLightSheet(frame, {piece.width - 1, kDoorHeight}, kCream);
    AddSignIcon(frame, "video", {0, 1.65f, -0.1f}, 2.2f);
    Image& picture = AddDoorPicture(frame);

    auto& door = root.Add<RVDoor>();
    door.collider = trigger;
    door.image = picture;
    // Variant 0 is Plomina and any other is Osvanto; the level reader lets through only 0 and 1
    // for a door.
    door.potatoType = piece.variant == 0 ? Type::Plomina : Type::Osvanto;
    door.plominaSprite = PotatoSkinPortrait(data, RVDoor::LentIndex(Type::Plomina));
    // The field named rostavoSprite takes the Osvanto portrait. Both portraits are set whichever
    // type the door has.
    door.rostavoSprite = PotatoSkinPortrait(data, RVDoor::LentIndex(Type::Osvanto));
}

}  // namespace spud
