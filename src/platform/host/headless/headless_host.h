#pragma once

#include "platform/host/host.h"

namespace spud {

/// The host without a screen, for tests and tools.
class HeadlessHost : public Host {
public:
    AssetFolders assetFolders = AssetFoldersBesideProgram();
    AudioOutput* audioOutput = nullptr;
    /// When empty, the save stays in `savedText`, where the next engine on this host finds it.
    std::string saveFolder;
    std::string savedText;
    int utcOffsetSeconds = 0;  ///< local time minus UTC
    bool reachable = true;
    /// Links that begin with this fail to open, as when an app is not installed. Empty for none.
    std::string unopenableLinks;

    /// The device clock goes on from here with the frames.
    void SetClock(DateTime utc);

    AssetFolders GetAssetFolders() override;
    AudioOutput* GetAudioOutput() override { return audioOutput; }
    std::unique_ptr<SaveMedium> OpenSave() override;
    void BeginFrame(double realSeconds) override { secondsSinceClockSet += realSeconds; }

    DateTime UtcNow() override { return clockSetTo.PlusSeconds(secondsSinceClockSet); }
    int UtcOffsetSeconds() override { return utcOffsetSeconds; }
    bool IsNetworkReachable() override { return reachable; }
    bool OpenLink(const std::string& url) override;
    void Vibrate(HapticEnvelope) override {}

private:
    DateTime clockSetTo = DateTime::FromCalendar(2026, 1, 31, 9);
    double secondsSinceClockSet = 0;
};

}  // namespace spud
