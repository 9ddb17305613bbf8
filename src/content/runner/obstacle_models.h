#pragma once

// The dangerous parts, each `width` across, spikes and teeth included. Unless it says otherwise, one stands
// on y = 0.

#include "platform/render/mesh.h"

namespace spud {

inline constexpr float kMasherDepth = 2.4f;
inline constexpr float kSawDepth = 1.2f;
inline constexpr float kSwingRadius = 1.15f;
inline constexpr float kHammerHeight = 3;
inline constexpr float kWallHeight = 2.5f;
inline constexpr float kWallDepth = 1.3f;
inline constexpr float kRollerRadius = 1.05f;
inline constexpr float kBinDepth = 3;

MeshRef MasherHeadModel(float width);
/// A heap of squashed potato, in Tint::Main.
MeshRef MashModel();
/// Two blades about the origin, facing along z.
MeshRef SawBladesModel(float width);
/// About the origin.
MeshRef SwingBallModel();
MeshRef HammerHeadModel(float width);
MeshRef WallModel(float width);
/// About the origin, along x.
MeshRef RollerDrumModel(float width);
MeshRef RollerFrameModel(float width);
MeshRef BinPitModel(float width);
/// Upright, with its hinge along x through the origin and its inside facing -z.
MeshRef BinLidModel(float width);
/// A patch of floor, in Tint::Main, with a striped border; `size` is along x and z.
MeshRef DangerPatchModel(Vec2 size);

}  // namespace spud
