/*
 * Reads the game's files whole into strings and lists folders, building each full path from a root
 * folder and the asset path. Source reads look in the in-memory overrides before the disk, while
 * baked reads and listings go to the disk alone. Failure to open, read or list is thrown as a
 * DataError that names the full path.
 */
#include "platform/core/assets.h"

#include <dirent.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace spud {
namespace {

// This file uses the C library: <fstream> and <filesystem> would be a large part of what a phone downloads.

std::string ReadWhole(const std::string& folder, std::string_view path) {
    const std::string fullPath = fmt::format("{}/{}", folder, path);
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(fullPath.c_str(), "rb"), std::fclose);
    std::string contents;
    char block[8192];
    // A file that did not open counts as 0 bytes here, which leaves the report to the check below.
    while (const size_t count = file ? std::fread(block, 1, sizeof block, file.get()) : 0) {
        contents.append(block, count);
    }
    // fread gives 0 at the end and on an error alike, and ferror tells them apart. An empty file
    // is valid and gives an empty string.
    if (!file || std::ferror(file.get())) throw DataError(fullPath + ": cannot be read");
    return contents;
}

}  // namespace

std::string AssetLibrary::Read(std::string_view path) const {
    const auto found = folders.overrides.find(path);
    return found != folders.overrides.end() ? found->second : ReadWhole(folders.source, path);
}

std::string AssetLibrary::ReadBaked(std::string_view path) const { return ReadWhole(folders.baked, path); }

std::vector<std::string> AssetLibrary::List(std::string_view folder, std::string_view extension) const {
    const std::string fullPath = fmt::format("{}/{}", folders.source, folder);
    const std::unique_ptr<DIR, int (*)(DIR*)> listing(opendir(fullPath.c_str()), closedir);
    if (!listing) throw DataError(fullPath + ": cannot be listed");
    std::vector<std::string> paths;
    while (const dirent* entry = readdir(listing.get())) {
        const std::string_view name = entry->d_name;
        if (name.ends_with(extension) && !name.starts_with('.'))
            paths.push_back(fmt::format("{}/{}", folder, name));
    }
    // readdir promises no order.
    std::sort(paths.begin(), paths.end());
    return paths;
}

}  // namespace spud
