#pragma once

#include <vector>

namespace spud {

class DataNode;

/// The sectors of the multiplier wheel, anticlockwise from the top.
struct WheelData {
    std::vector<int> multipliers;
    std::vector<int> weights;

    static WheelData Read(const DataNode& file);
};

}  // namespace spud
