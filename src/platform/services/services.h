/*
 * Builds the outside services from their sections of the settings file, owns them for the engine's
 * lifetime and passes each frame on to those that have something to deliver. Construction order
 * matters, because the services read their settings through the ambient settings file.
 */
#pragma once

#include "platform/services/analytics.h"
#include "platform/services/billboards.h"
#include "platform/services/device.h"
#include "platform/services/haptics.h"
#include "platform/services/rewarded_videos.h"
#include "platform/services/settings_file.h"
#include "platform/services/social_sdk.h"

namespace spud {

/// One of each outside service, for the engine to own.
class Services {
public:
    Services(Device& device, SaveMedium& medium)
        : access(device),
          analytics(SettingsSection("analytics"), medium),
          haptics(SettingsSection("haptics"), device) {}

    /// Delivers their notifications.
    void Update() {
        videos.Update();
        analytics.Update();
        social.Update();
    }

private:
    // Must stay the first member: members are built in the order of declaration, and
    // SettingsSection() needs this one to exist.
    SettingsFile settings;
    DeviceAccess access;
    RewardedVideos videos{SettingsSection("video")};
    AnalyticsService analytics;
    PosterSupply posters{SettingsSection("billboards")};
    SocialSdk social{SettingsSection("social")};
    HapticPlayer haptics;
};

}  // namespace spud
