/*
 * Passes reports of player actions on to the task board; without a registry or a board they are
 * dropped, not kept for later.
 */
#include "meta/missions.h"

#include "meta/daily_task_manager.h"
#include "shell/game_components.h"

namespace spud {
namespace {

Ref<DailyTaskManagerChickenRestaurant> Board() {
    const Ref<GameComponents> registry = GameComponents::Instance();
    return registry ? registry->dailyTaskManagerChickenRestaurant : nullptr;
}

}  // namespace

void ReportTask(Missions mission, float amount) {
    if (const auto board = Board()) board->SetValue(mission, amount);
}

}  // namespace spud
