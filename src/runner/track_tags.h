/*
 * Gives the runner's code one shared spelling for each scene tag, used both to find objects and to
 * test what entered a trigger. The strings have to match the scene's tags to the letter, odd
 * spellings included, or lookups and trigger checks find nothing.
 */
#pragma once

#include <string_view>

/// The tags by which the runner tells things apart. Many are Turkish.
namespace spud::track_tags {

inline constexpr std::string_view kPlayer = "Player";
// GManager lists potatoes by this tag as the level starts, while the finish triggers react to
// kLinePotato.
inline constexpr std::string_view kLoosePotato = "Platform";
inline constexpr std::string_view kLinePotato = "Patoto";
inline constexpr std::string_view kGonePotato = "Untagged";
inline constexpr std::string_view kFloor = "Zemin";

inline constexpr std::string_view kPeeler = "Soyucu";
inline constexpr std::string_view kCutter = "Kesici";
inline constexpr std::string_view kFryer = "Pisirici";

inline constexpr std::string_view kMasher = "Obstacle_Ezici";
inline constexpr std::string_view kSaw = "Obstacle_Testere";
inline constexpr std::string_view kSwing = "Obstacle_Salincak";
inline constexpr std::string_view kHammer = "Obstacle_Cekic";
inline constexpr std::string_view kWall = "Obstacle_Duvar";
inline constexpr std::string_view kRoller = "Obstacle_Silindir";
inline constexpr std::string_view kBin = "Obstacle_Cop";
// Lacks the "Obstacle_" prefix of the group above, so a test on that prefix would miss it.
inline constexpr std::string_view kTrashMachine = "CopMakinesi";

inline constexpr std::string_view kRamp = "ZipZipPlatform";
inline constexpr std::string_view kSkinDoor = "RVDoor";

inline constexpr std::string_view kFinishLine = "FinishX";
inline constexpr std::string_view kCup = "Cup";
inline constexpr std::string_view kLastCup = "LastCup";
inline constexpr std::string_view kFinishHand = "FinishHand";
inline constexpr std::string_view kReceipt = "FisRef";

}  // namespace spud::track_tags
