#pragma once

#include "platform/core/ambient.h"

namespace spud {

class DataNode;
class Device;

enum class HapticPreset {
    None = -1,
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
    Stack,
    Buy,
    GetMoney,
    SpendMoney,
};

/// Plays named envelopes as rumble or vibration, where the device has either.
class HapticPlayer : public Ambient<HapticPlayer> {
public:
    bool enabled;

    HapticPlayer(const DataNode& settings, Device& device);

    void Play(HapticPreset preset);

private:
    Device& device;
};

inline HapticPlayer& Haptics() { return HapticPlayer::Current(); }

}  // namespace spud
