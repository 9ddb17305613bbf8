#pragma once

#include "platform/core/ref.h"

namespace spud {

class Object;

/// How far above a floor piece's position the line rides.
inline constexpr float kRideHeight = 2.2f;
inline constexpr float kRampJumpPower = 5;
inline constexpr float kRampTime = 1;  ///< seconds, up or down

/// The floor piece ("zemin") whose height differs least from the object's; of equals, the later one.
Ref<Object> ClosestFloor(const Object& object);
/// The height at which the line rides on that piece.
float RideHeightNear(const Object& object);

}  // namespace spud
