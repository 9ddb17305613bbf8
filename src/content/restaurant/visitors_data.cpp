/*
 * Turns the parsed visitors data into a VisitorsTuning. Read checks the key names of the file and
 * of its traffic table, hands the other two tables to a helper each, and reads every number with a
 * lower and an upper bound.
 */
#include "content/restaurant/visitors_data.h"

#include "platform/core/data_file.h"

namespace spud {
namespace {

VisitorsTuning::DriveThru ReadDriveThru(const DataNode& node) {
    node.AllowOnly({"cars", "speed", "ring_time"});
    return {.cars = node["cars"].Int(1, 5),
            .speed = node["speed"].Float(4, 12),
            .ringTime = node["ring_time"].Float(0.1f, 10)};
}

VisitorsTuning::Vip ReadVip(const DataNode& node) {
    node.AllowOnly({"bills", "fewest_buckets", "most_buckets", "speed", "patience", "ring_time",
                    "shortest_delay", "longest_delay"});
    // Read ahead of the rest because it is also the lower bound of most_buckets: with
    // fewest_buckets at 4, most_buckets is read with the range 4 to 10. The shortest delay bounds
    // the longest one likewise.
    const int fewestBuckets = node["fewest_buckets"].Int(1, 10);
    const float shortestDelay = node["shortest_delay"].Float(1, 3600);
    return {.bills = node["bills"].Int(1, 60),
            .fewestBuckets = fewestBuckets,
            .mostBuckets = node["most_buckets"].Int(fewestBuckets, 10),
            .speed = node["speed"].Float(1, 8),
            .patience = node["patience"].Float(1, 600),
            .ringTime = node["ring_time"].Float(0.1f, 10),
            .shortestDelay = shortestDelay,
            .longestDelay = node["longest_delay"].Float(shortestDelay, 3600)};
}

}  // namespace

VisitorsTuning VisitorsTuning::Read(const DataNode& file) {
    file.AllowOnly({"drive_thru", "traffic", "vip"});
    file["traffic"].AllowOnly({"speed"});
    return {ReadDriveThru(file["drive_thru"]), file["traffic"]["speed"].Float(2, 10), ReadVip(file["vip"])};
}

}  // namespace spud
