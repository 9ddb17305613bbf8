/*
 * Fills one GameData from the data files, in an order set by what the readers need from each
 * other. The unlock chain comes before the star levels, staff and onboarding steps, whose readers
 * take it as an argument, and the staff come before the onboarding. An exception from a reader
 * ends the whole load, so a half-filled result is not returned.
 */
#include "content/game_data.h"

#include "platform/core/data_file.h"
#include "services/social_media_manager.h"

namespace spud {

GameData GameData::Load() {
    GameData data;
    data.runner = RunnerTuning::Load();
    data.levels = LevelData::LoadAll("levels");
    data.bonusLevels = LevelData::LoadAll("levels/bonus");
    data.restaurantPlayer = PlayerTuning::Load();
    data.pickups = PickupsTuning::Read(DataNode::Load("restaurant/pickups.toml"));
    data.service = ServiceTuning::Read(DataNode::Load("restaurant/service.toml"));
    const DataNode chain = DataNode::Load("restaurant/unlock_chain.toml");
    data.unlockChain = PadData::ReadChain(chain);
    data.starLevels = StarLevelData::ReadAll(chain, data.unlockChain);
    data.staff = StaffData::Read(DataNode::Load("restaurant/staff.toml"), data.unlockChain);
    data.onboarding =
        OnboardingStepData::ReadAll(DataNode::Load("restaurant/onboarding.toml"), data.unlockChain, data.staff);
    data.visitors = VisitorsTuning::Read(DataNode::Load("restaurant/visitors.toml"));
    data.lounge = LoungeData::Load();
    // Gets the whole of data while it is partly filled: what is assigned further down, such as
    // shop and giftWheel, still has its defaults here.
    data.tasks = TaskBoardData::Read(DataNode::Load("restaurant/tasks.toml"), data);
    data.returning = ReturningData::Read(DataNode::Load("restaurant/returning.toml"));
    data.giftWheel = GiftWheelData::Read(DataNode::Load("restaurant/gift_wheel.toml"));
    data.shop = ShopCatalog::Load();
    data.wheel = WheelData::Read(DataNode::Load("wheel.toml"));
    ReadSocialLinks();  // so that a bad one is refused now, and not when a level is built
    return data;
}

}  // namespace spud
