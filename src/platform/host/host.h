#pragma once

#include "platform/core/assets.h"

namespace spud {

/// What a device gives the engine. The host also owns the loop: it feeds Input() and Screen(), and calls
/// Engine::Frame.
class Host {
public:
    virtual ~Host() = default;

    virtual AssetFolders GetAssetFolders() = 0;
};

/// `assets` and `baked` beside the folder that holds the running program, which is how the build lays them out.
AssetFolders AssetFoldersBesideProgram();

}  // namespace spud
