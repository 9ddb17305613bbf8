#pragma once

#include "platform/scene/object.h"

namespace spud {

/// Adds the chef potato, with a bucket of fries in one hand. He stands on y = 0, faces +z and is 3.9 high with
/// his hat. To make him wave, turn the child "WavingArm" about z.
Object& AddMascot(Object& parent, Vec3 position = Vec3{0});

}  // namespace spud
