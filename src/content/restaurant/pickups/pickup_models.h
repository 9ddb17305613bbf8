#pragma once

// Each is about 1.4 across, centred on the origin, and shows its face to +z.

#include "platform/render/mesh.h"
#include "platform/render/particles.h"

namespace spud {

MeshRef MoneyBagModel();
MeshRef DiamondBagModel();
MeshRef GlovePickupModel();
/// It lies flat along z, with its deck at y = 0.
MeshRef HoverboardModel();
/// The ring and the disc on the floor under a pickup; Tint::Main.
MeshRef PickupHaloModel();

/// Stars that rise in a space of this size, `rate` a second, for as long as they are shown.
ParticleSettings PickupGlitter(Color color, Vec3 box, float rate);

}  // namespace spud
