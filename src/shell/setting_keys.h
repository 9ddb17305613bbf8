#pragma once

#include <string_view>

namespace spud {

// The player's switches: 1 is on, 0 is off.
inline constexpr std::string_view kSoundSettingKey = "settings_Sound";
inline constexpr std::string_view kMusicSettingKey = "settings_Music";
inline constexpr std::string_view kVibrationSettingKey = "settings_Vibration";

}  // namespace spud
