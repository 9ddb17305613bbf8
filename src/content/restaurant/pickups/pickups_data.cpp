/*
 * Reads the pickups' numbers from a DataNode into a PickupsTuning, giving each one the range that
 * it must keep.
 */
#include "content/restaurant/pickups/pickups_data.h"

#include "platform/core/data_file.h"

namespace spud {
namespace {

// `starting` is read first because it is the lowest limit allowed: a bag that starts at 50 needs a
// limit from 50 to `most`. An increase of 0 is accepted, which keeps the bag's size constant.
PickupsTuning::Bag ReadBag(const DataNode& node, int most) {
    node.AllowOnly({"starting", "increase", "limit"});
    const int starting = node["starting"].Int(1, most);
    return {starting, node["increase"].Int(0, most), node["limit"].Int(starting, most)};
}

}  // namespace

PickupsTuning PickupsTuning::Read(const DataNode& file) {
    file.AllowOnly({"shortest_delay", "longest_delay", "lifetime", "hoverboard_time", "glove_time", "money_bag",
                    "diamond_bag"});
    // Read ahead of the rest as the floor for the longest delay. With 20 here, the longest may be
    // 20 to 3600.
    const float shortestDelay = file["shortest_delay"].Float(1, 3600);
    return {.shortestDelay = shortestDelay,
            .longestDelay = file["longest_delay"].Float(shortestDelay, 3600),
            .lifetime = file["lifetime"].Float(5, 3600),
            .hoverboardTime = file["hoverboard_time"].Float(1, 3600),
            .gloveTime = file["glove_time"].Float(1, 3600),
            .moneyBag = ReadBag(file["money_bag"], 10000),
            .diamondBag = ReadBag(file["diamond_bag"], 100)};
}

}  // namespace spud
