/*
 * Names the colours that the models and looks share. They are inline constexpr, so including files
 * share one definition and can use them in constant tables, as people.cpp does for its looks. A
 * change here recolours everything that uses the name.
 */
#pragma once

#include "platform/core/color.h"

/// The game's colours. Shade or mix these rather than invent new ones, so that everything goes together.
namespace spud::palette {

inline constexpr Color kSkyTop = Hex(0x4FB7FF);
inline constexpr Color kHorizon = Hex(0xD9F3FF);

inline constexpr Color kPotatoSkin = Hex(0xB9803F);
inline constexpr Color kPeeled = Hex(0xFBE7A1);
inline constexpr Color kFried = Hex(0xF6B52E);
inline constexpr Color kFriedSkin = Hex(0x9C531E);
inline constexpr Color kOil = Hex(0xFFC531);

// Also the default hat colour in PersonLook, and the apron of the staff uniform.
inline constexpr Color kRed = Hex(0xE8453C);    ///< the brand, and danger
inline constexpr Color kCream = Hex(0xFFF6E0);  ///< the brand's second colour
inline constexpr Color kGreen = Hex(0x4CC94F);  ///< go, and money
inline constexpr Color kAmber = Hex(0xFFB020);  ///< video offers
inline constexpr Color kGem = Hex(0x38C6F4);
// Eyes, glasses, buttons and shoes on people use it too.
inline constexpr Color kInk = Hex(0x3A2A4D);  ///< outlines and dark text

inline constexpr Color kDarkRed = Hex(0xB02E35);
inline constexpr Color kCoral = Hex(0xFF7F66);
inline constexpr Color kOrange = Hex(0xFF8A2B);
inline constexpr Color kYellow = Hex(0xFFDA47);
inline constexpr Color kGold = Hex(0xFFC933);
inline constexpr Color kLime = Hex(0xA6E04B);
inline constexpr Color kDarkGreen = Hex(0x2E9447);
inline constexpr Color kMint = Hex(0x8FE8C4);
inline constexpr Color kTeal = Hex(0x22B8B0);
inline constexpr Color kBlue = Hex(0x3D8BF2);
inline constexpr Color kNavy = Hex(0x2F4B9A);
inline constexpr Color kPurple = Hex(0x9160E8);
inline constexpr Color kLilac = Hex(0xC9AEF7);
// Besides clothes, it colours the flower on top of the cactus.
inline constexpr Color kPink = Hex(0xFF8FBA);

inline constexpr Color kGrass = Hex(0x7FD154);
inline constexpr Color kLeaf = Hex(0x47B44E);
inline constexpr Color kSoil = Hex(0x94603A);
inline constexpr Color kSand = Hex(0xF8DFA4);
inline constexpr Color kWater = Hex(0x35C3E8);
inline constexpr Color kSnow = Hex(0xF6FAFF);
inline constexpr Color kStone = Hex(0xB4B3C4);
inline constexpr Color kWood = Hex(0xD49A5A);
// Tree trunks use this; the palm's runs from it into kWood.
inline constexpr Color kDarkWood = Hex(0x85552F);
inline constexpr Color kBrick = Hex(0xD0664A);
inline constexpr Color kGlass = Hex(0xA9E4FA);
inline constexpr Color kSteel = Hex(0xCBD6E4);
inline constexpr Color kDarkSteel = Hex(0x6B7794);
inline constexpr Color kAsphalt = Hex(0x666A82);
inline constexpr Color kPavement = Hex(0xE4DDD6);
// Serves for dark cloth as well: trousers, a coat, a robe and the lenses of the shades.
inline constexpr Color kRubber = Hex(0x38364A);

}  // namespace spud::palette
