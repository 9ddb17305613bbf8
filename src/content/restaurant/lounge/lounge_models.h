#pragma once

// The lounge's furniture. Each piece stands on y = 0 and faces the camera.

#include "content/art/palette.h"
#include "platform/render/mesh.h"

namespace spud {

inline constexpr float kBallDiameter = 0.53f;
inline constexpr int kShelfBallCount = 8;

MeshRef UpgradeDeskModel();
/// Centred on the origin.
MeshRef UpgradeArrowModel();
MeshRef LoungeRugModel();
MeshRef TreadmillModel();

/// Tint::Main, with white stripes.
MeshRef BeachBallModel();
MeshRef BallShelfModel();
Vec3 BallShelfSlot(int index);
/// The colours of the toys, round and round.
Color ToyColor(int index);

/// 4.6 along x and 3.4 along z, like the two below: a ball pit with a slide running into it from the east.
MeshRef PlayCornerModel();
/// The soft floor under it, and the balls, neither of which need cast a shadow.
MeshRef PlayMatAndBallsModel();
/// What marks its place until it is bought.
MeshRef PlaySiteModel();

}  // namespace spud
