#pragma once

#include <string_view>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace spud {

class Button;

enum class RewardType { gem, money };

/// What one day of the calendar pays.
struct Reward {
    RewardType rewardType = RewardType::gem;
    int value = 0;
    Sprite sprite;
};

enum class DaysType { currentDay, beforeDay, nextDay };

/// The login calendar: once a day its child "Canvas" opens and pays the next of seven tiles. A missed day costs
/// nothing.
class DailyRewardManager : public Component {
public:
    static constexpr int kDays = 7;
    /// The local day of the year of the last claim.
    static constexpr std::string_view kLastDayKey = "LastDayOfTimeText";

    Ref<Button> claim;
    std::vector<Ref<Object>> days;  ///< the tiles
    std::vector<Reward> rewards;    ///< one for each tile

    void Claim();

private:
    void Started() override;
    void Open();
    static void SetDay(Object& tile, DaysType look);
    Sequence CloseSoon();

    Ref<Object> openableCanvas;
    int lastCollectedDay = 0;  ///< the tile that the next claim pays
};

}  // namespace spud
