#pragma once

#include "platform/render/mesh.h"

namespace spud {

inline constexpr float kGiftWheelRadius = 2;
inline constexpr float kGiftWheelHubHeight = 3.9f;
inline constexpr float kGiftWheelLean = 15;  ///< degrees backwards

/// The podium and the legs.
MeshRef GiftWheelStandModel();
// About the hub, and facing -z.
MeshRef GiftWheelRimModel();
/// Every other lamp of the rim; Tint::Main.
MeshRef GiftWheelLampsModel();
/// The sectors run clockwise from the top.
MeshRef GiftWheelDiscModel();
/// It hangs from its pivot.
MeshRef GiftWheelPointerModel();

inline constexpr float kTipStandHeight = 0.75f;
inline constexpr float kTipJarRadius = 0.56f;
inline constexpr float kTipJarHeight = 1.15f;

MeshRef TipStandModel();
MeshRef TipJarGlassModel();
/// The bottom and the collar.
MeshRef TipJarTrimModel();
MeshRef TipBillModel();
MeshRef TipCoinModel();

/// About 1.7 high, facing +z.
MeshRef GoldenHenModel();
MeshRef NestModel();
/// 2 across, with its door to the south.
MeshRef HenHouseModel();

}  // namespace spud
