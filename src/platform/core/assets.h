#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ambient.h"

namespace spud {

/// A file that the game needs is missing or wrong. The message names the file, and the line if there is one.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Where the game's read-only files are.
struct AssetFolders {
    std::string source;  ///< what designers edit
    std::string baked;   ///< what the build makes from it: the sprite atlas and the typeface
    /// Contents that stand in for source files, by path.
    std::map<std::string, std::string, std::less<>> overrides;
};

/// Reads the game's own files by their path under `assets/`. A file that cannot be read is a DataError.
class AssetLibrary : public Ambient<AssetLibrary> {
public:
    explicit AssetLibrary(AssetFolders folders) : folders(std::move(folders)) {}

    std::string Read(std::string_view path) const;
    std::string ReadBaked(std::string_view path) const;
    /// The paths of the source files in `folder` that end in `extension`, sorted.
    std::vector<std::string> List(std::string_view folder, std::string_view extension) const;

private:
    AssetFolders folders;
};

inline AssetLibrary& Assets() { return AssetLibrary::Current(); }

}  // namespace spud
