#pragma once

#include <span>
#include <string>

#include "platform/core/ambient.h"
#include "platform/services/date_time.h"

namespace spud {

struct HapticPoint {
    float time;       ///< seconds from the start
    float amplitude;  ///< 0..1
};

/// At least two points in the order of time, joined by straight lines. They last as long as the program.
using HapticEnvelope = std::span<const HapticPoint>;

/// The amplitude at a moment, and 0 outside the envelope.
float AmplitudeAt(HapticEnvelope envelope, float time);

/// What the services need of the machine that the game runs on. Each host is one.
class Device {
public:
    virtual ~Device() = default;

    virtual DateTime UtcNow() = 0;
    /// Local time minus universal time, as of now.
    virtual int UtcOffsetSeconds() = 0;
    virtual bool IsNetworkReachable() = 0;
    /// Gives the link to the system, never through a shell, and says whether it was taken.
    virtual bool OpenLink(const std::string& url) = 0;
    /// Plays it once, in place of whatever is playing. A device that cannot vibrate does nothing.
    virtual void Vibrate(HapticEnvelope envelope) = 0;
};

/// How the functions below reach the running engine's device.
class DeviceAccess : public Ambient<DeviceAccess> {
public:
    explicit DeviceAccess(Device& device) : device(device) {}

    Device& device;
};

DateTime UtcNow();
DateTime LocalNow();
bool IsNetworkReachable();
/// Opens a web or app link. False when nothing on the device takes it, or it does not begin with a scheme.
bool OpenLink(const std::string& url);

}  // namespace spud
