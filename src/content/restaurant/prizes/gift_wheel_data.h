#pragma once

#include <vector>

#include "meta/prize.h"

namespace spud {

class DataNode;

/// assets/restaurant/gift_wheel.toml
struct GiftWheelData {
    static constexpr int kSectors = 6;

    float cooldownMinutes = 0;
    std::vector<Prize> prizes;  ///< one for each sector

    static GiftWheelData Read(const DataNode& file);
};

}  // namespace spud
