#pragma once

#include "platform/scene/object.h"

namespace spud {

inline constexpr int kToyCarLooks = 8;
// Metres.
inline constexpr float kToyCarLength = 3.8f;
inline constexpr float kToyCarWidth = 2.1f;
inline constexpr float kToyCarWheelRadius = 0.48f;
inline constexpr float kToyCarWheelBase = 2.3f;

/// Gives `root` the looks of a car that stands on y = 0 and faces +z, with its driver on the right. Each axle
/// is a direct child with a Spin, set for `speed` metres a second. The root's animator knows the booleans
/// "Walk" and "Idle".
void BuildToyCar(Object& root, int look, float speed);

}  // namespace spud
