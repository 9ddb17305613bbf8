/*
 * Turns a data file's list of sectors into parallel vectors of multipliers and weights, in file
 * order, and rejects a list of the wrong length.
 */
#include "content/runner/wheel_data.h"

#include <numeric>

#include "platform/core/data_file.h"
#include "runner/multiplier_wheel.h"

namespace spud {

WheelData WheelData::Read(const DataNode& file) {
    file.AllowOnly({"sectors"});
    const DataNode& sectors = file["sectors"];
    if (sectors.Items().size() != Carkifelek::kSectorCount) sectors.Fail("must have six entries");
    WheelData wheel;
    for (const DataNode& sector : sectors.Items()) {
        sector.AllowOnly({"multiplier", "weight"});
        wheel.multipliers.push_back(sector["multiplier"].Int(1, 99));
        wheel.weights.push_back(sector["weight"].Int(0, 1000));
    }
    // Single weights may be 0, so the sum has to show whether all of them are.
    if (std::accumulate(wheel.weights.begin(), wheel.weights.end(), 0) == 0)
        sectors.Fail("must have a weight above 0");
    return wheel;
}

}  // namespace spud
