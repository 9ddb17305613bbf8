/*
 * Gives callers the time, the network state and a way to open links without their holding a
 * device, by asking the running engine's one on each call. AmplitudeAt stands apart and is plain
 * arithmetic on an envelope.
 */
#include "platform/services/device.h"

#include "platform/core/journal.h"

namespace spud {
namespace {

Device& ThisDevice() { return DeviceAccess::Current().device; }

/// The system's opener would take anything else for a file or an option.
bool BeginsWithScheme(std::string_view url) {
    const size_t end = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.");
    return end != std::string_view::npos && url[end] == ':' && url[0] >= 'a' && url[0] <= 'z';
}

}  // namespace

float AmplitudeAt(HapticEnvelope envelope, float time) {
    for (size_t i = 1; i < envelope.size(); ++i) {
        const HapticPoint from = envelope[i - 1];
        const HapticPoint to = envelope[i];
        if (time < from.time || time > to.time) continue;
        // Between {0.08, 1} and {0.14, 0.5}, the moment 0.11 is halfway and gives 0.75.
        return from.amplitude + (to.amplitude - from.amplitude) * (time - from.time) / (to.time - from.time);
    }
    return 0;
}

DateTime UtcNow() { return ThisDevice().UtcNow(); }

// The shifted ticks carry no mark of their zone, so don't compare them with UtcNow().
DateTime LocalNow() { return UtcNow().PlusSeconds(ThisDevice().UtcOffsetSeconds()); }

bool IsNetworkReachable() { return ThisDevice().IsNetworkReachable(); }

bool OpenLink(const std::string& url) {
    if (!BeginsWithScheme(url)) return false;
    // Noted before the device answers, so a link that the device turns down is in the journal too.
    Note(Effect::Link, url);
    return ThisDevice().OpenLink(url);
}

}  // namespace spud
