/*
 * Draws a single task of the board. Find collects the widgets below a root by path, and the Show
 * methods fill them. A part that the root lacks stays null, and only giftValueText and rewardText
 * are tested before use, so callers must keep to the methods whose parts exist.
 */
#include "meta/daily_task.h"

#include <fmt/format.h>

#include "meta/mission_kinds.h"
#include "platform/core/format.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace spud {
namespace {

constexpr float kFillTime = 0.25f;  // seconds

template <class T>
Ref<T> PartAt(Object& root, std::string_view path) {
    const Ref<Object> part = root.Find(path);
    return part ? part->Get<T>() : nullptr;
}

/// Off the heap: every bill that is collected redraws the board.
template <class... Numbers>
void WriteNumbers(Text& text, std::string_view format, Numbers... numbers) {
    fmt::memory_buffer words;
    // The wording is known only at run time, so its placeholders are checked here: one that asks
    // for more numbers than it is given throws.
    fmt::format_to(fmt::appender(words), fmt::runtime(format), FormatFloat(numbers)...);
    text.SetText({words.data(), words.size()});
}

}  // namespace

DailyTask DailyTask::Find(Object& root, std::string_view iconPath) {
    DailyTask task;
    task.transform = root;
    task.claimButton = PartAt<Button>(root, "CollectRewardBtn/ClaimButton");
    task.rewardText = root.Find("RewardText");
    task.giftValueText = PartAt<Text>(root, "CollectRewardBtn/ClaimButton/GiftValueText");
    task.taskText = PartAt<Text>(root, "TaskText");
    task.barText = PartAt<Text>(root, "Bar/Text");
    task.finishBar = PartAt<Image>(root, "Bar/FinishBar");
    task.taskImage = PartAt<Image>(root, iconPath);
    return task;
}

void DailyTask::ShowMission(const MissionBase& mission, float count) {
    WriteNumbers(*taskText, KindOf(mission.mission).wording, mission.count);
    if (giftValueText) WriteNumbers(*giftValueText, "{}", mission.money);
    ShowProgress(count, mission.count);
}

void DailyTask::ShowProgress(float count, float target) {
    // The text stops at the target: 12 of 10 reads "10 / 10".
    WriteNumbers(*barText, "{} / {}", std::min(count, target), target);
    FillBar(count / target);
}

void DailyTask::FillBar(float share) {
    // An unchanged share lets the running tween finish instead of starting it over. The initial -1
    // makes even a first share of 0 count as new.
    if (std::exchange(fillingTo, share) == share) return;
    filling.Kill();
    // The lambdas hold the image and not this struct, which Find returns by value and which may
    // therefore move.
    Image* const bar = finishBar.Get();
    filling = Tween::Value(
        *bar, [bar] { return bar->FillAmount(); }, [bar](float fill) { bar->SetFillAmount(fill); }, share,
        kFillTime);
}

void DailyTask::ShowClaim(Claim claim) {
    // Before the target is met the button shows but cannot be pressed; after the claim it gives
    // way to the reward text.
    claimButton->interactable = claim == Claim::Waiting;
    claimButton->Owner().SetActive(claim != Claim::Done);
    if (rewardText) rewardText->SetActive(claim == Claim::Done);
}

}  // namespace spud
