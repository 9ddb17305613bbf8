#pragma once

// The rigid pieces of a person, each about its joint.

#include "content/art/people.h"
#include "platform/render/mesh.h"

namespace spud {

/// The skin is Tint::Main and the hair Tint::Accent.
MeshRef HeadModel(Hair hair, FaceExtra extra);
/// About the head's joint, in Tint::Main; null for Hat::None.
MeshRef HatModel(Hat hat);
/// The top is Tint::Main and the trim Tint::Accent.
MeshRef TorsoModel(Outfit outfit);
/// The sleeve is Tint::Main and the hand Tint::Accent.
MeshRef ArmModel();
MeshRef LegModel();
MeshRef MagicGloveModel();

}  // namespace spud
