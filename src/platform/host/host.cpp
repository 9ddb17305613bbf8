#include "platform/host/host.h"

#include <filesystem>

namespace spud {

AssetFolders AssetFoldersBesideProgram() {
    std::error_code ignored;  // a failure shows as soon as the first file cannot be read
    const auto root = std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path();
    return {(root / "assets").string(), (root / "baked").string(), {}};
}

}  // namespace spud
