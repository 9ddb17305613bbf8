#pragma once

#include <array>

#include "platform/core/math.h"

// Where everything in the restaurant stands, in metres. The floor is at y = 0 and the camera looks north (+z).
//
//      +----------+-------------+-----------+  |
//      |   yard   |   kitchen   | packaging | lane
//      +----------+== counter ==+-----------+  |
//      |  garden  | dining room |  lounge   |  v
//      +----------+---- door ---+-----------+
//      ------------ pavement, street -------------

namespace spud::plan {

// Areas, in x and z.
inline const Rect kDiningRoom{{-7.5f, -10}, {7.5f, 4.5f}};
inline const Rect kKitchen{{-7.5f, 4.5f}, {7.5f, 15}};
inline const Rect kGarden{{-20, -10}, {-7.5f, 4.5f}};
inline const Rect kYard{{-20, 4.5f}, {-7.5f, 15}};
inline const Rect kPackagingCorner{{7.5f, 4.5f}, {17, 15}};
inline const Rect kLounge{{7.5f, -10}, {17, 4.5f}};
inline const Rect kLane{{17.5f, -13.5f}, {22, 70}};
inline const Rect kPavement{{-40, -13.5f}, {40, -10}};
inline const Rect kStreet{{-70, -21}, {70, -13.5f}};

// The way in.
inline const Vec3 kDoor{0, 0, -10};
inline constexpr float kDoorWidth = 4;
inline const Vec3 kPlayerStart{0, 0, -7};
inline const Vec3 kStartingMoney{0, 0, -3.5f};
inline const std::array kCustomerEntries{Vec3{-16, 0, -11.8f}, Vec3{15, 0, -11.8f}};

// The counter runs east to west. Customers queue south of it and staff stand north of it.
inline const Vec3 kCounter{0, 0, 4.5f};
inline constexpr float kCounterLength = 5.4f;
inline const Vec3 kQueueHead{1, 0, 2.9f};
inline const Vec3 kCashDesk{1.4f, 0, 6.7f};
inline const Vec3 kCounterDropOff{-1.5f, 0, 6.7f};
inline const Vec3 kCounterMoney{4.2f, 0, 5.6f};

// Each fryer faces south, with its output zone 3 in front of it.
inline const std::array kFryers{Vec3{-4, 0, 13.2f}, Vec3{2, 0, 13.2f}};
inline const Vec3 kBin{-6.4f, 0, 5.4f};
inline const Vec3 kBinZone{-4.7f, 0, 5.7f};
inline const Vec3 kWetFloor{-5.6f, 0, 7.8f};

// Tables seat two, east and west.
inline const std::array kIndoorTables{Vec3{-4.7f, 0, 0.4f}, Vec3{4.7f, 0, 0.4f},   Vec3{-4.7f, 0, -3.6f},
                                      Vec3{4.7f, 0, -3.6f}, Vec3{-4.7f, 0, -7.6f}, Vec3{4.7f, 0, -7.6f}};
inline const std::array kGardenTables{Vec3{-11, 0, -1.5f}, Vec3{-16.5f, 0, -1.5f}, Vec3{-11, 0, -6.5f},
                                      Vec3{-16.5f, 0, -6.5f}};
/// The gaps in the dining room's west and east walls.
inline const Vec3 kGardenGate{-7.5f, 0, 3};
inline const Vec3 kLoungeGate{7.5f, 0, 3};
/// The gap in the kitchen's west wall.
inline const Vec3 kYardDoor{-7.5f, 0, 10.6f};

// The packaging corner is open to the kitchen. Cars come down the lane from the north.
inline const Vec3 kPackagingMachine{11.8f, 0, 13.2f};
inline const Vec3 kDriveThruCounter{16.6f, 0, 7.6f};
inline const Vec3 kDriveThruHead{19.6f, 0, 7.6f};
inline const Vec3 kDriveThruDropOff{14.7f, 0, 8.55f};
inline const Vec3 kDriveThruDesk{14.7f, 0, 6.25f};
inline const Vec3 kDriveThruMoney{12.6f, 0, 5.8f};
inline const Vec3 kDriveThruSign{22.4f, 0, 13};

// The pads that open an area lie in front of its barrier.
inline const Vec3 kGardenPad{-5.3f, 0, 3.3f};
inline const Vec3 kPackagingPad{5.6f, 0, 11.8f};
inline const Vec3 kDriveThruPad{14.4f, 0, 7.4f};

inline const std::array kFryerUpgradePads{Vec3{-6.25f, 0, 10.2f}, Vec3{4.25f, 0, 9.2f}};

struct StaffSpots {
    Vec3 waiting;    ///< until it is hired
    Vec3 hiring;     ///< where the player stands for that
    Vec3 upgrading;  ///< its pad afterwards
};
inline const StaffSpots kKitchenWorker{{-1, 0, 12.3f}, {-1, 0, 10.2f}, {-1, 0, 12.1f}};
inline const StaffSpots kCashier{{6.3f, 0, 8}, {6.3f, 0, 6}, {6.3f, 0, 6}};
inline const StaffSpots kDriveThruCashier{{11.4f, 0, 8.4f}, {9.4f, 0, 7.8f}, {9.4f, 0, 7.8f}};

/// Where pickups turn up: in nooks that nobody has to pass.
inline const std::array kPickupSpots{Vec3{-5.4f, 0, -1.6f}, Vec3{5.4f, 0, -1.6f}, Vec3{-5.4f, 0, -5.6f},
                                     Vec3{5.4f, 0, -5.6f},  Vec3{8.7f, 0, -2.6f}, Vec3{-12.3f, 0, 7.2f}};
/// A pad puts its money bag on the nearest of these.
inline const std::array kPadBagSpots{Vec3{-3.4f, 0, 8.1f},  Vec3{0.2f, 0, 8.6f},  Vec3{6.6f, 0, 9.2f},
                                     Vec3{12.6f, 0, 8.9f},  Vec3{-2.4f, 0, 2.2f}, Vec3{3, 0, 2.5f},
                                     Vec3{-3.3f, 0, -1.6f}, Vec3{3.3f, 0, -1.6f}, Vec3{-3.3f, 0, -5.6f},
                                     Vec3{3.3f, 0, -5.6f},  Vec3{-6, 0, -12.7f},  Vec3{8.6f, 0, 0.8f},
                                     Vec3{13.3f, 0, -0.6f}, Vec3{-13.75f, 0, -1}, Vec3{-13.75f, 0, -6.6f}};

// Decor. The neon arch stands over the door.
inline const Vec3 kDrinks{9.1f, 0, 3.8f};
inline const Vec3 kDrinksPad{8.9f, 0, 3.05f};
inline const Vec3 kJukebox{11.7f, 0, 3.75f};
inline const Vec3 kJukeboxPad{13.5f, 0, 1.9f};
inline const Vec3 kNeonPad{-3.2f, 0, -12.3f};
inline const Vec3 kFountain{-15.6f, 0, 1.8f};
inline const std::array kParasols{Vec3{-13.75f, 0, -4}, Vec3{-13.75f, 0, -9.2f}, Vec3{-19.2f, 0, -4}};

inline const Vec3 kTipJar{-3.35f, 0, 4.4f};
inline const Vec3 kTipJarZone{-2.6f, 0, 3.3f};
inline const Vec3 kVipSpot{-1.2f, 0, 0};
inline const Vec3 kUpgradeDesk{11, 0, 0.5f};
inline const Vec3 kSpeedPad{15.3f, 0, -1.3f};
inline const Vec3 kShelf{9.25f, 0, -4.9f};
inline const Vec3 kPlayCorner{14.4f, 0, -7.6f};
inline const Vec3 kPlayCornerPad{13.6f, 0, -4.3f};
/// Out on the street. A gem jumps 6 off its spot as it appears, whichever way chance sends it.
inline const std::array kLooseGems{Vec3{-14, 0, -15.75f}, Vec3{-6, 0, -15.75f}, Vec3{10.5f, 0, -15.75f}};
inline const Vec3 kGiftWheel{-13.2f, 0, 13.6f};
inline const Vec3 kMudPatch{-15.5f, 0, 6.5f};
inline const Vec3 kAnimalSpot{-17.8f, 0, 10.6f};

}  // namespace spud::plan
