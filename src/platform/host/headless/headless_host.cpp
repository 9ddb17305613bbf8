#include "platform/host/headless/headless_host.h"

namespace spud {

AssetFolders HeadlessHost::GetAssetFolders() { return assetFolders; }

}  // namespace spud
