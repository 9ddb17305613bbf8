#pragma once

#include <cstdint>

namespace spud {

class Object;

enum class Theme { Farm, Seaside, Town, Canyon, CandyWinter };
inline constexpr int kThemeCount = 5;

/// The height of the land that a track stands on.
inline constexpr float kGroundY = -3;

/// Adds the sky, and the land around a track that runs from z = 0 to `length`, as one child "Scenery".
/// Nothing stands within 6 of x = 0, and only low things within 8.5, where the billboards go.
void AddScenery(Object& parent, Theme theme, float length, uint64_t seed);

}  // namespace spud
