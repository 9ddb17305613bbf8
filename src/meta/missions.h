#pragma once

namespace spud {

/// What a task can ask for.
enum class MissionsChickenRestaurant {
    EarnMoney,
    SellBucket,
    SellPackage,
    OpenTable,
    CleanTable,
    AcceptVIPCustomer,
    HireEmployee,
    CollectTips,
    UpgradeWorker,
};
using MissionsPotato = MissionsChickenRestaurant;
using Missions = MissionsChickenRestaurant;

struct MissionBase {
    Missions mission = Missions::EarnMoney;
    float count = 0;  ///< the target; above 0
    float money = 0;  ///< the reward, of which the whole part is paid
};
using MissionChickenRestaurant = MissionBase;
using MissionPotato = MissionBase;

/// Tells the restaurant's task board, if the scene has one, of something that the player has done.
void ReportTask(Missions mission, float amount = 1);

}  // namespace spud
