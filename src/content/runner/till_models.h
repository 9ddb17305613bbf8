#pragma once

#include "platform/core/math.h"

namespace spud {

class Object;

inline constexpr int kTillSkinCount = 3;

/// Every till has its paper slot and its display in the same place. In metres from the middle of its foot.
namespace till {
inline const Vec3 kSlot{0, 4, 1.2f};
inline const Vec3 kDisplay{0, 3.05f, -0.02f};  ///< upright, just in front of the glass
}  // namespace till

/// Adds the look of a till. It stands on y = 0, shows its front to a camera looking along +z, and is about 7
/// across, 5 deep and 4.5 high.
void AddTillLook(Object& parent, int skin);

}  // namespace spud
