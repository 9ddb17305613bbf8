/*
 * Runs a board that shows three missions at a time. Reports enter through SetValue, which updates
 * the stored counts and redraws the slots, the big gift and the task on the main screen. A met
 * slot can be claimed once; three claims open the big gift, and collecting that moves the window
 * on by three, starts the list over or retires the board. Created has to find the widgets and load
 * the window before Started connects the buttons and draws.
 */
#include "meta/daily_task_manager.h"

#include <algorithm>

#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/game_clock.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr std::string_view kWindowKey = "lastCompletedIndex";
constexpr std::string_view kRetiredKey = "AllTasksDone";
constexpr double kNotificationInterval = 5;  // seconds

using Claim = DailyTask::Claim;

}  // namespace

// Starting

template <class T>
void DailyTaskManagerBase<T>::Created() {
    // Made even for a retired board, because SetValue writes cumulative counts without asking
    // whether it is retired.
    progress.emplace();
    isRetired = Prefs().GetInt(PerSceneKey(kRetiredKey)) == 1;
    // Leaves before the singleton is registered and the widgets are found, so on such a board they
    // stay null.
    if (isRetired) return this->Owner().SetActive(false);
    Singleton<T>::Created();
    FindWidgets();
    LoadWindow();
}

template <class T>
void DailyTaskManagerBase<T>::FindWidgets() {
    mainScreentask = this->Owner().Find("OpenDailyTask");
    mainCanvas = this->Owner().Find("Canvas");
    animator = mainScreentask->Get<Animator>();
    excMark = mainScreentask->Find("Notification");
    // The icon on the main screen lies one level deeper than those in the panel, hence its own
    // path.
    mainScrennDailyTask = DailyTask::Find(*mainScreentask, "TaskImageBG/TaskImage");
    dailyTasks = {DailyTask::Find(*mainCanvas->Find("Task")), DailyTask::Find(*mainCanvas->Find("Task_1")),
                  DailyTask::Find(*mainCanvas->Find("Task_2"))};
    completedDailyTask = DailyTask::Find(*mainCanvas->Find("CompleteTask"));
}

template <class T>
void DailyTaskManagerBase<T>::LoadWindow() {
    const int start = Prefs().GetInt(PerSceneKey(kWindowKey));
    // A stored start must be a multiple of three inside the list. With 12 missions 9 is accepted,
    // while 4 and 12 send the board back to 0.
    const bool isSound = start >= 0 && start < static_cast<int>(missions.size()) && start % kTasksInBatch == 0;
    // The gift's flag never outlasts its claim. Left standing, it would keep the next gift shut for good.
    if (!isSound || progress->IsGiftClaimed()) progress->ClearClaims();
    if (!isSound) ResetTasks(false);
    MoveWindow(isSound ? start : 0);
}

template <class T>
void DailyTaskManagerBase<T>::Started() {
    using Board = DailyTaskManagerBase;
    mainScreentask->Get<Button>()->onClick.Subscribe(*this, &Board::OpenDailyTask);
    mainCanvas->Find("CloseDailyTask")->Get<Button>()->onClick.Subscribe(*this, &Board::CloseDailyTask);
    dailyTasks[0].claimButton->onClick.Subscribe(*this, &Board::CollectTask1);
    dailyTasks[1].claimButton->onClick.Subscribe(*this, &Board::CollectTask2);
    dailyTasks[2].claimButton->onClick.Subscribe(*this, &Board::CollectTask3);
    completedDailyTask.claimButton->onClick.Subscribe(*this, &Board::CollectCompletedTask);
    SetValues();
}

// Counting

template <class T>
void DailyTaskManagerBase<T>::SetValue(Missions mission, float value) {
    // The cast turns a negative number into a huge one, so this single comparison guards both ends
    // of the table.
    const bool isKnown = static_cast<size_t>(mission) < kMissionKinds.size();
    // Cumulative kinds always count. The others count only while a slot holds them, so that
    // progress made beforehand does not complete a later task.
    if (isKnown && (KindOf(mission).isCumulative || CheckMissionActiveInScene(KindOf(mission).name)))
        progress->SetCount(mission, progress->Count(mission) + value);
    SetValues();
}

template <class T>
bool DailyTaskManagerBase<T>::CheckMissionActiveInScene(std::string_view mission) const {
    // Goes by the key from the last drawing, which is empty until a slot has been drawn once.
    return std::any_of(dailyTasks.begin(), dailyTasks.end(),
                       [mission](const DailyTask& task) { return task.key == mission; });
}

template <class T>
bool DailyTaskManagerBase<T>::IsWaitingFor(Missions mission) const {
    // Retirement is tested before MissionIn, since a retired board has no window inside the list.
    for (int slot = 0; slot < kTasksInBatch && !isRetired; ++slot) {
        if (MissionIn(slot).mission == mission && !IsMet(slot)) return true;
    }
    return false;
}

template <class T>
void DailyTaskManagerBase<T>::ResetTasks(bool resetAll) {
    for (size_t i = 0; i < kMissionKinds.size(); ++i) {
        // The index doubles as the enum value, so the rows of kMissionKinds must keep the order of
        // Missions. Cumulative counts survive unless resetAll is set.
        if (resetAll || !kMissionKinds[i].isCumulative) progress->SetCount(static_cast<Missions>(i), 0);
    }
}

template <class T>
void DailyTaskManagerBase<T>::ResetPlayerPrefs() {
    // Claims are left alone here; CollectCompletedTask has cleared them before it calls this.
    ResetTasks(false);
    MoveWindow(0);
    SetValues();
}

template <class T>
void DailyTaskManagerBase<T>::MoveWindow(int start) {
    // Memory and store change together, so a restart resumes at the batch that was on show.
    lastCompletedMissionIndex = start;
    Prefs().SetInt(PerSceneKey(kWindowKey), start);
}

// Drawing

template <class T>
void DailyTaskManagerBase<T>::SetValues() {
    if (isRetired) return;
    // Comes before the drawing check, so the big gift and its readiness stay current even when the
    // slots are not redrawn.
    SetCompletedTask();
    if (!CanDraw()) return;
    for (int slot = 0; slot < kTasksInBatch; ++slot) SetTask(slot);
    SetCollectAllMissionGiftValueText();
}

template <class T>
void DailyTaskManagerBase<T>::SetMission(DailyTask& task, int slot) {
    // Hidden, it keeps what it showed last, and reports go on counting by that.
    if (!CanDraw()) return;
    const MissionBase& mission = MissionIn(slot);
    task.ShowMission(mission, progress->Count(mission.mission));
    task.taskImage->sprite = this->*KindOf(mission.mission).icon;
    task.key = KindOf(mission.mission).name;
}

template <class T>
void DailyTaskManagerBase<T>::SetTask(int slot) {
    SetMission(dailyTasks[slot], slot);
    // The claim is tested first, because a claimed slot still meets its target and would otherwise
    // offer its reward again.
    const Claim claim = progress->IsClaimed(slot) ? Claim::Done : IsMet(slot) ? Claim::Waiting : Claim::NotYet;
    dailyTasks[slot].ShowClaim(claim);
    if (claim == Claim::Waiting) isCanShake = true;
}

template <class T>
void DailyTaskManagerBase<T>::SetCompletedTask() {
    const int claimed = ClaimedCount();
    completedDailyTask.ShowProgress(static_cast<float>(claimed), kTasksInBatch);
    completedDailyTask.ShowClaim(claimed == kTasksInBatch ? Claim::Waiting : Claim::NotYet);
    if (claimed == kTasksInBatch) {
        isCanShake = true;
        SetCollectAllTaskToMainCanvas();
    } else {
        // The main screen shows the first of slots 0 and 1 that is not completed, or slot 2 when
        // both are.
        SetMission(mainScrennDailyTask, !Task1Completed() ? 0 : !Task2Completed() ? 1 : 2);
    }
}

template <class T>
void DailyTaskManagerBase<T>::SetCollectAllTaskToMainCanvas() {
    mainScrennDailyTask.taskText->SetText("Collect Big Gift");
    mainScrennDailyTask.taskImage->sprite = collectBigGiftSprite;
    // Written out by hand, so it has to follow kTasksInBatch if that changes.
    mainScrennDailyTask.barText->SetText("3/3");
    mainScrennDailyTask.FillBar(1);
}

template <class T>
void DailyTaskManagerBase<T>::SetCollectAllMissionGiftValueText() {
    completedDailyTask.giftValueText->SetText(std::to_string(bigGift));
}

template <class T>
void DailyTaskManagerBase<T>::LateUpdate() {
    // Raises the notification again at most every five seconds while something waits. A claim
    // clears isCanShake, and a later redraw that finds a reward sets it anew.
    if (!isCanShake || Time().Now() - time <= kNotificationInterval) return;
    SetNotification(true);
    time = Time().Now();
}

template <class T>
void DailyTaskManagerBase<T>::SetNotification(bool isOpen) {
    animator->SetBool("openNotification", isOpen);
    excMark->SetActive(isOpen);
}

// The panel

template <class T>
void DailyTaskManagerBase<T>::OpenDailyTask() {
    Vibrations::Selection(false);
    mainCanvas->SetActive(true);
    // Follows the activation, since SetMission leaves a hidden board as it was.
    SetValues();
    Registry().CloseAllClickableUIs();
}

template <class T>
void DailyTaskManagerBase<T>::CloseDailyTask() {
    Vibrations::Selection(false);
    mainCanvas->SetActive(false);
    Registry().OpenAllClickableUIs();
}

template <class T>
void DailyTaskManagerBase<T>::CollectTask(int slot) {
    if (isRetired || progress->IsClaimed(slot) || !IsMet(slot)) return;
    // Marked before anything is paid, so a second click stops at the check above.
    progress->SetClaimed(slot, true);
    AcknowledgeClaim();
    dailyTasks[slot].ShowClaim(Claim::Done);
    PlayLibraryEffect(&Sounds::getMoney);

    // The cast drops any fraction: 12.9 pays 12.
    const auto reward = static_cast<int>(MissionIn(slot).money);
    const Vec3 from = dailyTasks[slot].claimButton->Owner().Position();
    if (type == Type::Diamond) {
        GemManager::Instance()->CreateCurrency(reward, true, from, true, false, 0);
    } else {
        PackMoneyManager::Instance()->CreateMoney(reward, true, from, true, false, 0, true, true);
    }
    // Has to follow AcknowledgeClaim, which clears isCanShake: on the third claim this call sets
    // it again for the big gift.
    SetCompletedTask();
}

template <class T>
void DailyTaskManagerBase<T>::CollectCompletedTask() {
    if (isRetired || ClaimedCount() < kTasksInBatch) return;
    // Clearing the claims shuts the gift, so it pays once for each batch, and frees the slots for
    // the next missions.
    progress->ClearClaims();
    AcknowledgeClaim();
    const Vec3 from = completedDailyTask.claimButton->Owner().Position();
    GemManager::Instance()->CreateCurrency(bigGift, true, from, true, false, 0);

    // With 9 missions, a window at 3 moves to 6, while one at 6 gives 9 and has reached the end.
    const int next = lastCompletedMissionIndex + kTasksInBatch;
    if (next >= static_cast<int>(missions.size())) {
        if (tasksAreRepetitive) return ResetPlayerPrefs();
        // The lines below still run after this. They store a start beyond the list, and SetValues
        // returns at once because the board is retired.
        Retire();
    }
    ResetTasks(false);
    MoveWindow(next);
    SetValues();
}

template <class T>
void DailyTaskManagerBase<T>::AcknowledgeClaim() {
    Vibrations::Selection(false);
    isCanShake = false;
    SetNotification(false);
}

template <class T>
void DailyTaskManagerBase<T>::Retire() {
    isRetired = true;
    // The panel vanishes together with its close button, so the controls that OpenDailyTask shut
    // are reopened here.
    Registry().OpenAllClickableUIs();
    Prefs().SetInt(PerSceneKey(kRetiredKey), 1);
    this->Owner().SetActive(false);
}

// The template's bodies live in this source file, so each manager needs its own instantiation
// here, or its calls would not link.
template class DailyTaskManagerBase<DailyTaskManagerChickenRestaurant>;
template class DailyTaskManagerBase<DailyTaskManagerPotato>;

void DailyTaskOpenedFirstTime::Started() { Prefs().SetInt("DailyTaskActive", 1); }

}  // namespace spud
