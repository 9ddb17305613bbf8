/*
 * Assembles a person from separate models and keeps the tables of looks to choose from. AddPerson
 * makes a root with the animator, a Body under it, and the head, arms and legs under that, so a
 * move of the body carries the rest along. A PersonLook picks the torso, hair, hat and face meshes
 * and supplies their main and accent colours. The object names form the paths that the clips in
 * people_clips.cpp drive, so the two must change together.
 */
#include "content/art/people.h"

#include "content/art/model.h"
#include "content/art/people_clips.h"
#include "content/art/people_models.h"
#include "platform/animation/animator.h"

namespace spud {
namespace {

using namespace palette;

constexpr Color kFair = Hex(0xFFD3B0);
constexpr Color kTan = Hex(0xEDB183);
constexpr Color kBronze = Hex(0xC88753);
constexpr Color kDeep = Hex(0x96603C);
constexpr Color kBrown = Hex(0x6E4127);
constexpr Color kBlond = Hex(0xF7C94F);
constexpr Color kGinger = Hex(0xE2702E);
constexpr Color kRaven = Hex(0x34293D);
constexpr Color kSilver = Hex(0xE3E3EE);

// clang-format off
constexpr PersonLook kPlayers[] = {
    {kFair, Hair::Short, kBrown, Outfit::ChefCoat, kWhite, kRed, kNavy, Hat::Chef, kRed},
    {kTan, Hair::Pigtails, kGinger, Outfit::Stripes, kTeal, kCream, kPurple, Hat::Cap, kPink},
    {kBronze, Hair::Short, kRaven, Outfit::Shirt, kOrange, kYellow, kBlue, Hat::Cowboy, kWood, FaceExtra::Moustache},
    {kFair, Hair::Spiky, kRaven, Outfit::ChefCoat, kRubber, kRed, kRubber, Hat::Headband, kRed},
    {kDeep, Hair::Short, kRaven, Outfit::Apron, kWhite, kGem, kSteel, Hat::Helmet, kOrange},
};
// Fields left out at the end of a row take their defaults: no hat and nothing on the face. Where
// the outfit is a dress, the trousers repeat the skin colour, which makes the legs look bare.
constexpr PersonLook kCustomers[] = {
    {kFair, Hair::Short, kBlond, Outfit::Shirt, kBlue, kYellow, kNavy, Hat::Cap, kGreen},
    {kDeep, Hair::Curly, kRaven, Outfit::Dress, kYellow, kWhite, kDeep},
    {kTan, Hair::Pigtails, kBrown, Outfit::Dress, kPink, kWhite, kTan},
    {kFair, Hair::Fringe, kSilver, Outfit::Suit, kDarkGreen, kOrange, kDarkWood, Hat::None, kWhite, FaceExtra::Glasses},
    {kBronze, Hair::Short, kRaven, Outfit::Stripes, kOrange, kCream, kNavy, Hat::Beanie, kTeal},
    {kFair, Hair::Bob, kGinger, Outfit::Stripes, kTeal, kWhite, kBlue},
    {kTan, Hair::Short, kBrown, Outfit::Apron, kLime, kBlue, kBlue, Hat::Straw, kSand, FaceExtra::Beard},
    {kBronze, Hair::Bun, kSilver, Outfit::Dress, kLilac, kPurple, kBronze, Hat::None, kWhite, FaceExtra::Glasses},
    {kDeep, Hair::Spiky, kPurple, Outfit::Shirt, kMint, kPurple, kRubber},
};
// Top, trim, trousers and hat are the same in each row, as they make up the uniform; only the
// person differs.
constexpr PersonLook kStaff[] = {
    {kBronze, Hair::Short, kRaven, Outfit::Apron, kRed, kCream, kRubber, Hat::PaperCap, kRed, FaceExtra::Moustache},
    {kFair, Hair::Bob, kBlond, Outfit::Apron, kRed, kCream, kRubber, Hat::PaperCap, kRed},
    {kDeep, Hair::Pigtails, kRaven, Outfit::Apron, kRed, kCream, kRubber, Hat::PaperCap, kRed},
};
constexpr PersonLook kVips[] = {
    {kFair, Hair::Short, kSilver, Outfit::Robe, kPurple, kRed, kWhite, Hat::Crown, kRed, FaceExtra::Beard},
    {kDeep, Hair::Bob, kRaven, Outfit::Robe, kGold, kPurple, kWhite, Hat::Crown, kPurple, FaceExtra::Shades},
    {kTan, Hair::Short, kRaven, Outfit::Robe, kRubber, kGold, kRubber, Hat::Top, kPurple, FaceExtra::Shades},
};
// clang-format on

void AddHead(Object& body, const PersonLook& look) {
    // The head's main paint is skin and its accent is hair, which also colours a moustache or
    // beard.
    Object& head = AddModel(body, "Head", HeadModel(look.hair, look.extra), {0, 0.66f, 0},
                            {.color = look.skin, .accent = look.hairColor});
    head.SetLocalEulerAngles({-10, 0, 0});  // towards the camera, which looks down
    // The hat hangs under the head, so it follows each nod and keeps its own main colour.
    if (look.hat != Hat::None) AddModel(head, "Hat", HatModel(look.hat), Vec3{0}, {.color = look.hatColor});
}

/// Answers with the hidden glove on that side's hand.
Object& AddLimbs(Object& body, const std::string& sideName, float side, const PersonLook& look) {
    // `side` is -1 or 1 and mirrors the offsets. The leg's origin is the hip, at the origin of
    // Body.
    AddModel(body, sideName + "Leg", LegModel(), {side * 0.18f, 0, 0},
             {.color = look.trousers, .accent = kInk});
    Object& arm = AddModel(body, sideName + "Arm", ArmModel(), {side * 0.39f, 0.5f, 0},
                           {.color = look.top, .accent = look.skin});
    // A positive turn about z moves a hanging arm towards +x, so multiplying by `side` spreads
    // both arms outwards.
    arm.SetLocalEulerAngles({0, 0, side * 14});
    // As a child of the arm, the glove follows the hand through each clip without curves of its
    // own.
    Object& glove = AddModel(arm, "Glove", MagicGloveModel(), Vec3{0}, {.glow = 0.3f});
    glove.SetActive(false);
    return glove;
}

}  // namespace

PersonParts AddPerson(Object& parent, std::string name, const PersonLook& look) {
    Object& root = parent.AddChild(std::move(name));
    // Lifts the hips by the length of the legs, which puts the soles on y = 0.
    Object& body = AddModel(root, "Body", TorsoModel(look.outfit), {0, 0.59f, 0},
                            {.color = look.top, .accent = look.trim});
    AddHead(body, look);
    // A braced list is evaluated in order, so the left limbs are made first and gloves[0] is the
    // left glove.
    std::vector<Ref<Object>> gloves{AddLimbs(body, "Left", -1, look), AddLimbs(body, "Right", 1, look)};
    // The animator belongs on the root because the clip paths start at "Body", its child.
    return {root, root.Add<Animator>(PersonController()), std::move(gloves)};
}

std::span<const PersonLook> PlayerLooks() { return kPlayers; }

std::span<const PersonLook> CustomerLooks() { return kCustomers; }

std::span<const PersonLook> StaffLooks() { return kStaff; }

std::span<const PersonLook> VipLooks() { return kVips; }

}  // namespace spud
