#pragma once

#include "platform/core/assets.h"

namespace spud {

class AudioOutput;

/// What a device gives the engine. The host also owns the loop: it feeds Input() and Screen(), and calls
/// Engine::Frame.
class Host {
public:
    virtual ~Host() = default;

    virtual AssetFolders GetAssetFolders() = 0;
    /// Null when there is no device: the game then plays silently. It outlives the engine.
    virtual AudioOutput* GetAudioOutput() { return nullptr; }
};

/// `assets` and `baked` beside the folder that holds the running program, which is how the build lays them out.
AssetFolders AssetFoldersBesideProgram();

}  // namespace spud
