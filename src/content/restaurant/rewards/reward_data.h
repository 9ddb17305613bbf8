#pragma once

#include <vector>

#include "meta/daily_reward_manager.h"
#include "meta/missions.h"

namespace spud {

class DataNode;
struct GameData;

/// assets/restaurant/tasks.toml
struct TaskBoardData {
    std::vector<MissionBase> missions;
    int bigGift = 0;  ///< gems

    /// Refuses a mission that asks for more tables or workers than `game` has for sale.
    static TaskBoardData Read(const DataNode& file, const GameData& game);
};

/// assets/restaurant/returning.toml
struct ReturningData {
    std::vector<Reward> days;
    int offlineMoney = 0;  ///< for every five minutes

    static ReturningData Read(const DataNode& file);
};

}  // namespace spud
