#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/desktop/rumble.h"
#include "platform/host/desktop/window.h"
#include "platform/host/host.h"

namespace spud {

class Engine;

struct DesktopOptions {
    std::string saveFolder;  ///< empty for the user's data folder
    std::optional<glm::ivec2> windowSize;
    std::optional<bool> online;  ///< overrides what the device says
};

/// The game in a window.
class DesktopHost : public Host {
public:
    explicit DesktopHost(DesktopOptions options);
    ~DesktopHost() override;

    /// Plays until the window is closed or the process is asked to end, then quits the engine.
    void Run(Engine& engine);

    AssetFolders GetAssetFolders() override { return AssetFoldersBesideProgram(); }
    std::unique_ptr<SaveMedium> OpenSave() override;
    void BeginFrame(double realSeconds) override { rumble.Advance(realSeconds); }
    AudioOutput* GetAudioOutput() override { return audio.get(); }

    DateTime UtcNow() override;
    int UtcOffsetSeconds() override;
    bool IsNetworkReachable() override;
    bool OpenLink(const std::string& url) override;
    void Vibrate(HapticEnvelope envelope) override { rumble.Play(envelope); }

private:
    DesktopOptions options;
    Window window;
    std::unique_ptr<AudioOutput> audio;
    Rumble rumble;
};

}  // namespace spud
