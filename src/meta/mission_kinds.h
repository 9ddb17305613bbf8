#pragma once

#include <array>
#include <string_view>

#include "meta/missions.h"
#include "platform/render/sprite.h"

namespace spud {

struct TaskIcons {
    Sprite moneySprite;
    Sprite sellBucketSprite;
    Sprite sellPackageSprite;
    Sprite openTableSprite;
    Sprite cleanTableSprite;
    Sprite acceptVIPCustomerSprite;
    Sprite hireEmployeeSprite;
    Sprite collectTipsSprite;
    Sprite upgradeWorkerSprite;
    Sprite collectBigGiftSprite;
};

struct MissionKind {
    std::string_view name;
    std::string_view counter;  ///< its stored key, less the scene type
    std::string_view wording;  ///< {0} is the target
    Sprite TaskIcons::*icon;
    /// There are only so many of these to buy, so they count over the whole game, shown or not.
    bool isCumulative = false;
};

/// In the order of Missions.
inline constexpr std::array<MissionKind, 9> kMissionKinds{{
    {"EarnMoney", "earnMoneyCount", "Earn {0} Money", &TaskIcons::moneySprite},
    {"SellBucket", "sellBucketCount", "Sell {0} Bucket", &TaskIcons::sellBucketSprite},
    {"SellPackage", "sellPackageCount", "Sell {0} Package", &TaskIcons::sellPackageSprite},
    {"OpenTable", "openTableCount", "Open {0} Table", &TaskIcons::openTableSprite, true},
    {"CleanTable", "cleanTableCount", "Clean {0} Table", &TaskIcons::cleanTableSprite},
    {"AcceptVIPCustomer", "acceptVIPCustomerCount", "Accept {0} VIP Customer",
     &TaskIcons::acceptVIPCustomerSprite},
    {"HireEmployee", "hireEmployeeCount", "Buy {0} Worker", &TaskIcons::hireEmployeeSprite, true},
    {"CollectTips", "collectTipsCount", "Collect Tips {0} Time", &TaskIcons::collectTipsSprite},
    {"UpgradeWorker", "upgradeWorkerCount", "Upgrade {0} Worker", &TaskIcons::upgradeWorkerSprite},
}};

inline const MissionKind& KindOf(Missions mission) { return kMissionKinds.at(static_cast<size_t>(mission)); }

}  // namespace spud
