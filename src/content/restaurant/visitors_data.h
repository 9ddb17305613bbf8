/*
 * Holds the numbers for the drive-through, the traffic and the VIPs as plain values; Read fills
 * them all from one parsed file, and until then each one is zero.
 */
#pragma once

namespace spud {

class DataNode;

/// assets/restaurant/visitors.toml, which explains each number.
struct VisitorsTuning {
    struct DriveThru {
        int cars = 0;
        float speed = 0;
        float ringTime = 0;
    };
    struct Vip {
        int bills = 0;
        int fewestBuckets = 0;
        int mostBuckets = 0;
        float speed = 0;
        float patience = 0;
        float ringTime = 0;
        float shortestDelay = 0;
        float longestDelay = 0;
    };

    DriveThru driveThru;
    float trafficSpeed = 0;
    Vip vip;

    static VisitorsTuning Read(const DataNode& file);
};

}  // namespace spud
