#pragma once

#include <string>
#include <vector>

namespace spud {

class DataNode;
struct PadData;

/// One row of `star_levels` in assets/restaurant/unlock_chain.toml.
struct StarLevelData {
    int stars = 0;
    std::string gift;  ///< a sprite

    /// Also refuses a chain of `pads`, read from the same file, that could leave the player short of a gate.
    static std::vector<StarLevelData> ReadAll(const DataNode& file, const std::vector<PadData>& pads);
};

}  // namespace spud
