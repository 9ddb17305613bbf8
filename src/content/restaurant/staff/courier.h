#pragma once

#include "platform/core/math.h"

namespace spud {

class Object;

/// A robot that shuttles between two zones, given in the world. It needs no rules of its own: it has hands like
/// a worker's, so the first zone loads it and the second unloads it.
void AddCourier(Object& parent, Vec3 from, Vec3 to);

}  // namespace spud
