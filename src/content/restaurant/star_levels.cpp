/*
 * Reads the star levels and checks that the unlock chain can always be finished. For each pad with
 * a level gate, ReadAll compares the stars needed for that level with those the player can surely
 * earn before it.
 */
#include "content/restaurant/star_levels.h"

#include <fmt/format.h>

#include <algorithm>

#include "content/restaurant/service_data.h"
#include "platform/core/data_file.h"
#include "shell/lists.h"

namespace spud {
namespace {

// Rows past the end repeat the last one: with rows of 5 and 10 stars, level 4 takes 5 + 10 + 10 =
// 25, and level 1 takes none.
int StarsToReach(int level, const std::vector<StarLevelData>& levels) {
    int stars = 0;
    for (int row = 0; row < level - 1; ++row) stars += levels[std::min(row, Count(levels) - 1)].stars;
    return stars;
}

// Follows `after` back to the start of the chain, because a pad is out of reach if one before it
// is gated at `level` or higher. The walk ends at a negative index.
bool CanBeBoughtBelow(int level, int pad, const std::vector<PadData>& pads) {
    for (; pad >= 0; pad = pads[pad].after) {
        if (pads[pad].level >= level) return false;
    }
    return true;
}

int StarsOnSaleBelow(int level, const std::vector<PadData>& pads) {
    int stars = 0;
    for (int i = 0; i < Count(pads); ++i) stars += CanBeBoughtBelow(level, i, pads) ? pads[i].stars : 0;
    return stars;
}

StarLevelData ReadLevel(const DataNode& row) {
    row.AllowOnly({"stars", "gift"});
    row["gift"].Choice({"gift", "crown", "table", "fryer", "garden", "package", "car", "drinks", "jukebox",
                        "neon", "parasol", "fountain"});
    return {row["stars"].Int(1, 1000), row["gift"].String()};
}

}  // namespace

std::vector<StarLevelData> StarLevelData::ReadAll(const DataNode& file, const std::vector<PadData>& pads) {
    std::vector<StarLevelData> levels;
    for (const DataNode& row : file["star_levels"].Items()) levels.push_back(ReadLevel(row));
    if (levels.empty()) file["star_levels"].Fail("must not be empty");

    for (int i = 0; i < Count(pads); ++i) {
        const int needed = StarsToReach(pads[i].level, levels);
        // The pad itself is never counted, since its own level is not below the gate.
        const int granted = StarsOnSaleBelow(pads[i].level, pads);
        // Equal is not enough: a gate of 15 stars needs at least 16 on sale before it.
        if (needed == 0 || granted > needed) continue;
        file["pads"].Items()[i]["level"].Fail(
            fmt::format("takes {} stars, so the pads before it must grant more than {}", needed, granted));
    }
    return levels;
}

}  // namespace spud
