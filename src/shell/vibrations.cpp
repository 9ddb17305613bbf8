/*
 * Passes a vibration on unless a worker caused it or the player's setting, on while unsaved, is 0.
 */
#include "shell/vibrations.h"

#include "platform/scene/world.h"
#include "platform/storage/store.h"
#include "shell/setting_keys.h"

namespace spud {

void Vibrations::Play(HapticPreset preset, bool isAI) {
    if (!isAI && Prefs().GetInt(kVibrationSettingKey, 1) != 0) HapticManager::Haptic(preset);
}

void HapticManager::Created() { KeepAcrossScenes(Owner()); }

}  // namespace spud
