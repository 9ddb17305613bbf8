#pragma once

// For this folder's sources only: no other layer can see Bullet.

#include <LinearMath/btQuaternion.h>

#include "platform/core/math.h"

namespace spud {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

}  // namespace spud
