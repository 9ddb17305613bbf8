#include "playtest/autopilot/reward_panels.h"

#include "meta/daily_task_manager.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/menus.h"
#include "playtest/finger.h"
#include "shell/canvas_manager.h"
#include "shell/game_components.h"

namespace spud {
namespace {

/// Taps the first of the panel's buttons that is on. One that is still popping up is waited for.
bool TapFirstUsable(Finger& finger, Ref<Object> panel, std::string_view name) {
    if (!panel || !panel->IsActive()) return false;
    for (const Ref<Button>& button : panel->GetAllInChildren<Button>()) {
        if (button->Owner().name != name || !button->IsUsable()) continue;
        if (finger.IsDown()) finger.Release();
        finger.Wait(0.4);
        return button && TryTap(finger, button->Owner());
    }
    return false;
}

}  // namespace

bool ClaimWelcomeRewards(Finger& finger) {
    if (!CanvasManager::Instance()->isCanvasOpen) return false;
    return TapFirstUsable(finger, FindByName("DailyReward"), "ClaimDay") ||
           TapFirstUsable(finger, FindByName("OfflineReward"), "ClaimButton");
}

bool ClaimTasks(Finger& finger) {
    const Ref<DailyTaskManagerChickenRestaurant> board = Registry().dailyTaskManagerChickenRestaurant;
    if (!board) return false;
    Object& root = board->Owner();
    if (TapFirstUsable(finger, root.Find("Canvas"), "ClaimButton")) {
        finger.Wait(0.9);  // watches the reward fly to its counter
        return true;
    }
    // It finishes its walk first.
    return !finger.IsDown() && root.Find("OpenDailyTask/Notification")->IsActive() &&
           TryTap(finger, root.Find("OpenDailyTask"));
}

}  // namespace spud
