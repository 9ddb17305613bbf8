#pragma once

#include <string>
#include <vector>

namespace spud {

class DataNode;

/// assets/restaurant/service.toml, which explains each number.
struct ServiceTuning {
    struct Fryer {
        float processTime = 0;
        float shortestProcessTime = 0;
        int limit = 0;
        int highestLimit = 0;
    };
    struct WalkIns {
        float speed = 0;
        int firstBatch = 0;
    };

    Fryer fryer;
    float packagingRingTime = 0;
    float packagingFlightTime = 0;
    float counterRingTime = 0;
    int bills = 0;
    int billValue = 0;
    WalkIns walkIns;

    static ServiceTuning Read(const DataNode& file);
};

/// One row of assets/restaurant/unlock_chain.toml.
struct PadData {
    enum class Sells { Counter, Fryer, Table, Garden, Packaging, Decor, DriveThru };
    enum class DecorItem { Drinks, Jukebox, Neon, Parasols, Fountain };

    std::string name;
    Sells sells = Sells::Counter;
    int spot = 0;  ///< from 0; for decor, its DecorItem
    int price = 0;
    int after = -1;  ///< index of the pad that opens it; -1 for the first
    int stars = 0;
    int level = 1;  ///< the star level that it needs
    bool hasVariants = false;

    static std::vector<PadData> ReadChain(const DataNode& file);
};

/// -1 when no pad has that name.
int IndexOfPad(const std::vector<PadData>& pads, const std::string& name);

}  // namespace spud
