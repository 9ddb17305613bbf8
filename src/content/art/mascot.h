#pragma once

#include "platform/scene/object.h"

namespace spud {

/// A distant one has a third of the triangles.
enum class MascotDetail { Close, Distant };

/// Adds the chef potato, with a bucket of fries in one hand. He stands on y = 0, faces +z and is 3.9 high with
/// his hat. To make him wave, turn the child "WavingArm" about z. His other children are "BucketArm",
/// "LeftLeg", "RightLeg", "Grin" and the hidden "Frown".
Object& AddMascot(Object& parent, Vec3 position = Vec3{0}, MascotDetail detail = MascotDetail::Close);

}  // namespace spud
