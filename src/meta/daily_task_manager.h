#pragma once

#include <optional>
#include <vector>

#include "meta/daily_task.h"
#include "meta/task_progress.h"
#include "shell/singleton.h"

namespace spud {

class Animator;

/// A task board: a list of missions, shown three at a time. Each pays when it is met and claimed; the big gift
/// for all three brings up the next. Despite the name it knows no clock.
///
/// Its children are the button "OpenDailyTask" and the panel "Canvas". Build it before whatever reports to it.
/// `T` is the board that derives from it.
template <class T>
class DailyTaskManagerBase : public Singleton<T>, public TaskIcons {
public:
    enum class Type { Money, Diamond };

    std::vector<MissionBase> missions;  ///< a multiple of three, and not none
    int bigGift = 5;                    ///< gems
    Type type = Type::Money;            ///< what the tasks pay in
    bool tasksAreRepetitive = true;     ///< if not, the board retires after its last batch

    /// Reports progress. Unless its kind is cumulative, it counts only while a task asks for it.
    void SetValue(Missions mission, float value);
    /// Redraws the board from the store.
    void SetValues();
    /// Zeroes the counters; the cumulative ones only with `resetAll`.
    void ResetTasks(bool resetAll);
    /// Starts the list again.
    void ResetPlayerPrefs();
    bool CheckMissionActiveInScene(std::string_view mission) const;
    /// Whether a task on show still lacks progress of this kind.
    bool IsWaitingFor(Missions mission) const;

    bool Task1Completed() const { return progress->IsClaimed(0); }
    bool Task2Completed() const { return progress->IsClaimed(1); }
    bool Task3Completed() const { return progress->IsClaimed(2); }
    bool AllTasksCompleted() const { return progress->IsGiftClaimed(); }

    void OpenDailyTask();
    void CloseDailyTask();
    void CollectTask1() { CollectTask(0); }
    void CollectTask2() { CollectTask(1); }
    void CollectTask3() { CollectTask(2); }
    void CollectCompletedTask();

protected:
    virtual bool CanDraw() const = 0;

    Ref<Object> mainScreentask;  ///< the button
    Ref<Object> mainCanvas;      ///< the panel

private:
    void Created() override;
    void Started() override;
    void LateUpdate() override;

    void FindWidgets();
    void LoadWindow();
    void MoveWindow(int start);
    const MissionBase& MissionIn(int slot) const { return missions[lastCompletedMissionIndex + slot]; }
    bool IsMet(int slot) const { return progress->Count(MissionIn(slot).mission) >= MissionIn(slot).count; }
    int ClaimedCount() const { return Task1Completed() + Task2Completed() + Task3Completed(); }

    void SetMission(DailyTask& task, int slot);
    void SetTask(int slot);
    void SetCompletedTask();
    void SetCollectAllTaskToMainCanvas();
    void SetCollectAllMissionGiftValueText();
    void SetNotification(bool isOpen);

    void CollectTask(int slot);
    void AcknowledgeClaim();
    void Retire();

    std::optional<TaskProgress> progress;
    int lastCompletedMissionIndex = 0;  ///< of the first of the three missions shown
    bool isRetired = false;
    bool isCanShake = false;  ///< a claim is waiting
    double time = 0;          ///< game time of the last notification

    Ref<Animator> animator;
    Ref<Object> excMark;  ///< the button's exclamation mark
    DailyTask mainScrennDailyTask;
    std::array<DailyTask, kTasksInBatch> dailyTasks;
    DailyTask completedDailyTask;  ///< the big gift
};

/// The restaurant's board.
class DailyTaskManagerChickenRestaurant : public DailyTaskManagerBase<DailyTaskManagerChickenRestaurant> {
    bool CanDraw() const override { return mainScreentask->IsActive() || mainCanvas->IsActive(); }
};

/// Its twin, for a scene that feeds it by itself. It shares the other's stored keys.
class DailyTaskManagerPotato : public DailyTaskManagerBase<DailyTaskManagerPotato> {
    bool CanDraw() const override { return mainScreentask->IsActive(); }
};

/// Notes in the store that the player has seen the board.
class DailyTaskOpenedFirstTime : public Component {
    void Started() override;
};

}  // namespace spud
