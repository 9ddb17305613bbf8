#pragma once

#include <memory>

#include "platform/core/assets.h"
#include "platform/services/device.h"
#include "platform/storage/save_medium.h"

namespace spud {

class AudioOutput;

/// What a device gives the engine. The host also owns the loop: it feeds Input() and Screen(), and calls
/// Engine::Frame.
class Host : public Device {
public:
    virtual AssetFolders GetAssetFolders() = 0;
    /// Called once by each engine, which keeps the medium until it ends. Throws when the save is in use.
    virtual std::unique_ptr<SaveMedium> OpenSave() = 0;
    /// For a host whose clock is made of frames.
    virtual void BeginFrame(double /*realSeconds*/) {}
    /// Null when there is no device: the game then plays silently. It outlives the engine.
    virtual AudioOutput* GetAudioOutput() { return nullptr; }
};

/// `assets` and `baked` beside the folder that holds the running program, which is how the build lays them out.
AssetFolders AssetFoldersBesideProgram();

}  // namespace spud
