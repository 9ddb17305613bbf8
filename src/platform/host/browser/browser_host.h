#pragma once

#include "platform/host/browser/web_audio_output.h"
#include "platform/host/host.h"

namespace spud {

/// The device that a web page is. Its loop and its events are in page/game_loop.js.
class BrowserHost : public Host {
public:
    /// Where the page puts the files that it has downloaded.
    AssetFolders GetAssetFolders() override { return {"/assets", "/baked", {}}; }
    std::unique_ptr<SaveMedium> OpenSave() override;
    AudioOutput* GetAudioOutput() override { return &audio; }

    DateTime UtcNow() override;
    int UtcOffsetSeconds() override;
    bool IsNetworkReachable() override;
    bool OpenLink(const std::string& url) override;
    void Vibrate(HapticEnvelope envelope) override;

private:
    WebAudioOutput audio;
};

}  // namespace spud
