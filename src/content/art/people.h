#pragma once

#include <span>
#include <string>
#include <vector>

#include "content/art/palette.h"
#include "platform/core/ref.h"

namespace spud {

class Animator;
class Object;

enum class Hair { Short, Bob, Bun, Pigtails, Curly, Spiky, Fringe };
enum class Hat { None, Chef, PaperCap, Cap, Beanie, Straw, Cowboy, Top, Crown, Headband, Helmet };
enum class FaceExtra { None, Glasses, Shades, Moustache, Beard };
enum class Outfit { Shirt, Stripes, Dress, Apron, ChefCoat, Suit, Robe };

struct PersonLook {
    Color skin;
    Hair hair;
    Color hairColor;
    Outfit outfit;
    Color top;
    Color trim;  ///< stripes, apron, tie or cape
    Color trousers;
    Hat hat = Hat::None;
    Color hatColor = palette::kRed;
    FaceExtra extra = FaceExtra::None;
};

struct PersonParts {
    Object& root;  ///< carries the animator
    Animator& animator;
    std::vector<Ref<Object>> gloves;  ///< the magic gloves, hidden
};

/// A person 2.2 high, standing on y = 0 and facing +z. Carried things belong about 0.85 in front, 1.05 up.
///
/// The animator knows the booleans "Idle", "Walk", "Run" and "Hoverboard"; the triggers "Carrying",
/// "NoCarrying", "Sit", "Sitting", "Eat", "Fry", "PackagingOn", "turningWheel" and "Hand" (a wave); and the
/// float "EatingBlend". Each step raises the clip event "FootStep". It also serves ShopPlatformCharacter,
/// with two idles and two successes.
PersonParts AddPerson(Object& parent, std::string name, const PersonLook& look);

/// The first is the one that the player starts with.
std::span<const PersonLook> PlayerLooks();
std::span<const PersonLook> CustomerLooks();
/// The kitchen worker and the two cashiers, in uniform.
std::span<const PersonLook> StaffLooks();
std::span<const PersonLook> VipLooks();

}  // namespace spud
