#include "platform/core/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace spud {
namespace {

std::string ReadWhole(const std::string& folder, std::string_view path) {
    const std::string fullPath = fmt::format("{}/{}", folder, path);
    const std::ifstream file(fullPath, std::ios::binary);
    if (!file) throw DataError(fullPath + ": cannot be read");
    std::ostringstream contents;
    contents << file.rdbuf();
    return contents.str();
}

}  // namespace

std::string AssetLibrary::Read(std::string_view path) const {
    const auto found = folders.overrides.find(path);
    return found != folders.overrides.end() ? found->second : ReadWhole(folders.source, path);
}

std::string AssetLibrary::ReadBaked(std::string_view path) const { return ReadWhole(folders.baked, path); }

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    const std::string fullPath = fmt::format("{}/{}", folders.source, folder);
    std::error_code error;
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(fullPath, error)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(extension) && !name.starts_with('.'))
            paths.push_back(fmt::format("{}/{}", folder, name));
    }
    if (error) throw DataError(fullPath + ": cannot be listed");
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace spud
