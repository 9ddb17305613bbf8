#pragma once

#include "content/restaurant/guidance/onboarding_data.h"
#include "content/restaurant/lounge/lounge_data.h"
#include "content/restaurant/pickups/pickups_data.h"
#include "content/restaurant/player_tuning.h"
#include "content/restaurant/prizes/gift_wheel_data.h"
#include "content/restaurant/rewards/reward_data.h"
#include "content/restaurant/service_data.h"
#include "content/restaurant/staff/staff_data.h"
#include "content/restaurant/star_levels.h"
#include "content/restaurant/visitors_data.h"
#include "content/runner/level_data.h"
#include "content/runner/runner_tuning.h"
#include "content/runner/wheel_data.h"
#include "content/shop/shop_catalog.h"

namespace spud {

/// All that is read from assets/ when the game starts. It lives as long as the engine's scenes, so templates
/// may refer to it.
struct GameData {
    WheelData wheel;
    RunnerTuning runner;
    std::vector<LevelData> levels;
    std::vector<LevelData> bonusLevels;
    ShopCatalog shop;
    LoungeData lounge;
    PickupsTuning pickups;
    GiftWheelData giftWheel;
    PlayerTuning restaurantPlayer;
    ServiceTuning service;
    VisitorsTuning visitors;
    std::vector<PadData> unlockChain;
    std::vector<StarLevelData> starLevels;
    StaffData staff;
    TaskBoardData tasks;
    ReturningData returning;
    std::vector<OnboardingStepData> onboarding;

    /// Throws a DataError for a bad file.
    static GameData Load();
};

}  // namespace spud
