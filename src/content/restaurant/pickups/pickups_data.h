/*
 * Holds the pickups' numbers as plain values, which Read fills from the data file; the zeros are
 * placeholders until then.
 */
#pragma once

namespace spud {

class DataNode;

/// assets/restaurant/pickups.toml, which explains each number.
struct PickupsTuning {
    struct Bag {
        int starting = 0;
        int increase = 0;
        int limit = 0;
    };

    float shortestDelay = 0;
    float longestDelay = 0;
    // Read accepts no lifetime under 5.
    float lifetime = 0;
    float hoverboardTime = 0;
    float gloveTime = 0;
    Bag moneyBag;
    Bag diamondBag;

    static PickupsTuning Read(const DataNode& file);
};

}  // namespace spud
