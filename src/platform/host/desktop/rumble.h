#pragma once

#include "platform/services/device.h"

namespace spud {

/// Plays haptic envelopes on the first game controller, if one is plugged in.
class Rumble {
public:
    void Play(HapticEnvelope value);
    void Advance(double realSeconds);

private:
    HapticEnvelope envelope;
    double time = 0;
};

}  // namespace spud
