/*
 * Constants for addressing scenes by name or by build index; the indices must follow the build
 * order.
 */
#pragma once

#include <string_view>

namespace spud {

inline constexpr std::string_view kServicesSceneName = "A_SplashScene";
inline constexpr std::string_view kBonusSceneName = "BonusLevel";

inline constexpr int kRestaurantBuildIndex = 2;
inline constexpr int kFirstLevelBuildIndex = 3;

}  // namespace spud
