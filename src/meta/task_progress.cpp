/*
 * Reads and writes a task board's state in the store through keys built once in the constructor.
 * Claims count as made when the stored value is 1, and clearing them leaves the mission counters
 * as they are.
 */
#include "meta/task_progress.h"

#include <limits>

#include "platform/storage/store.h"
#include "shell/game_manager.h"

namespace spud {

TaskProgress::TaskProgress()
    : claimKeys{PerSceneKey("task1IsCompleted"), PerSceneKey("task2IsCompleted"),
                PerSceneKey("task3IsCompleted")},
      giftKey(PerSceneKey("allTaskCompleted")) {
    // A Missions value is used as the index here, so kMissionKinds has to stay in the order of
    // that enum.
    for (size_t i = 0; i < counterKeys.size(); ++i) counterKeys[i] = PerSceneKey(kMissionKinds[i].counter);
}

float TaskProgress::Count(Missions mission) const {
    return Prefs().GetFloat(counterKeys.at(static_cast<size_t>(mission)), 0, 0,
                            std::numeric_limits<float>::max());
}

void TaskProgress::SetCount(Missions mission, float count) {
    Prefs().SetFloat(counterKeys.at(static_cast<size_t>(mission)), count);
}

bool TaskProgress::IsClaimed(int slot) const { return Prefs().GetInt(claimKeys[slot]) == 1; }

void TaskProgress::SetClaimed(int slot, bool claimed) { Prefs().SetInt(claimKeys[slot], claimed ? 1 : 0); }

bool TaskProgress::IsGiftClaimed() const { return Prefs().GetInt(giftKey) == 1; }

void TaskProgress::ClearClaims() {
    for (int slot = 0; slot < kTasksInBatch; ++slot) SetClaimed(slot, false);
    Prefs().SetInt(giftKey, 0);
}

}  // namespace spud
