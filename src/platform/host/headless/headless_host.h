#pragma once

#include "platform/host/host.h"

namespace spud {

/// The host without a screen, for tests and tools.
class HeadlessHost : public Host {
public:
    AssetFolders assetFolders = AssetFoldersBesideProgram();

    AssetFolders GetAssetFolders() override;
};

}  // namespace spud
