#pragma once

#include <string>
#include <vector>

namespace spud {

class DataNode;
struct PadData;

/// What one upgrade pad sells.
struct UpgradeLadder {
    /// A fryer's three, then a worker's.
    enum class Effect { WorkTime, Motion, Limit, RingTime, Speed, Capacity };
    struct Level {
        std::string text;
        int price = 0;
        std::vector<Effect> effects;
    };

    std::vector<Level> levels;
    int priceRise = 0;
};

struct WorkerData {
    enum class Job { Cashier, Kitchen, DriveThru };
    struct Skill {
        float atFirst = 0;
        float atBest = 0;
    };

    std::string name;
    Job job = Job::Cashier;
    int after = 0;  ///< index in the unlock chain
    int gems = 0;
    Skill speed;
    Skill capacity;
    Skill ringTime;
    UpgradeLadder upgrades;
};

/// assets/restaurant/staff.toml, which explains each number.
struct StaffData {
    UpgradeLadder fryer;
    std::vector<WorkerData> workers;

    static StaffData Read(const DataNode& file, const std::vector<PadData>& chain);
};

}  // namespace spud
