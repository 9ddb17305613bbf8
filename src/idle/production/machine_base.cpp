/*
 * Keeps the books of a station: its two item columns, its signs and pointer, and its onboarding
 * steps. Finished items are counted twice over: processedItems lists those that have arrived,
 * while processedItemCountTemp also includes those still being made. A producer raises the second
 * count when it starts an item and calls AddToOutput when it is done; giving an item away lowers
 * both.
 */
#include "idle/production/machine_base.h"

#include "idle/player/character_stack.h"
#include "idle/production/item_moves.h"
#include "meta/item_pointer.h"
#include "meta/onboarding_point.h"
#include "platform/core/random.h"
#include "shell/game_components.h"
#include "shell/sound_manager_general.h"

namespace spud {

namespace {
constexpr float kFullSignTime = 2;
constexpr float kOnboardingPause = 0.2f;  // seconds

// The signs are optional, so an absent one is passed over here and callers need no test of their
// own.
void Show(Ref<Object> sign, bool shown) {
    if (sign) sign->SetActive(shown);
}
}  // namespace

void MachineBase::Started() {
    takingItemTransitionTime = Registry().stackSetTransitionTime;
    CheckForZeroItem();
    CloseFullCanvas();
}

// A worker's delivery makes no sound and completes no onboarding step. The empty sign follows the
// input list, so a derived machine has to add the item before calling this.
void MachineBase::TakeItemsToMachine(Ref<Object> /*item*/, Ref<CharacterStack> /*stack*/, bool isAI) {
    if (!isAI) {
        PlayLibraryEffect(&Sounds::stack);
        TellOnboarding(setOnboardingPoint);
    }
    CheckForZeroItem();
}

// Returning early on an empty output keeps processedItemCountTemp in step with the list, as it
// would otherwise drop with no item leaving. The second take step is told only where no first one
// is set.
void MachineBase::GiveItemToPlayersHand(CharacterStack& stack) {
    if (processedItems.empty()) return;
    --processedItemCountTemp;
    stack.TakeObjectToHand(GetLastProcessedItem());
    CloseFullCanvas();
    if (!stack.isAI) TellOnboarding(getOnboardingPoint ? getOnboardingPoint : get2OnboardingPoint);
}

Ref<Object> MachineBase::FindFirstItemToProcess() {
    const Ref<Object> item = TakeTop(unProcessedItems);
    CheckForZeroItem();
    return item;
}

// Takes from the front, where the longest-waiting item lies, and the others each move down one
// index. FindFirstItemToProcess takes the newest instead.
Ref<Object> MachineBase::FindLastItemToProcess() {
    if (unProcessedItems.empty()) return {};
    const Ref<Object> item = unProcessedItems.front();
    unProcessedItems.erase(unProcessedItems.begin());
    CheckForZeroItem();
    return item;
}

Ref<Object> MachineBase::GetLastProcessedItem() { return TakeTop(processedItems); }

// Does not touch processedItemCountTemp, which the caller must have raised already.
void MachineBase::AddToOutput(Object& item) {
    processedItems.emplace_back(item);
    ArrangeProcessedItems();
}

void MachineBase::CheckForZeroItem() { ThereAreUnProcessedItems() ? CloseZeroItem() : OpenZeroItem(); }
void MachineBase::OpenZeroItem() { Show(zeroItemSign, true); }
void MachineBase::CloseZeroItem() { Show(zeroItemSign, false); }
void MachineBase::OpenFullCanvas() { Show(fullCanvas, true); }
void MachineBase::CloseFullCanvas() { Show(fullCanvas, false); }
void MachineBase::OpenItemPointer() { ShowItemPointer(itemPointer, true); }
void MachineBase::CloseItemPointer() { ShowItemPointer(itemPointer, false); }

// Counts arrived items only, whereas CheckProcessedLimitFull includes those on their way. With a
// limit of 4, three arrived and one in the making, this says false and the other says true. When
// there is room the pointer is hidden, but the full sign is left as it is.
bool MachineBase::CheckProcessedLimitFullWithUI() {
    const bool full = Reaches(ProcessedItemCount());
    if (full) OpenFullCanvas();
    full ? OpenItemPointer() : CloseItemPointer();
    return full;
}

bool MachineBase::CheckProcessedLimitFull() {
    const bool full = Reaches(processedItemCountTemp);
    if (!full) CloseItemPointer();
    return full;
}

bool MachineBase::CheckUnprocessedLimitFull() {
    const bool full = Reaches(UnProcessedItemCount());
    // A sign that is already up is left alone, so repeated calls do not start overlapping flashes,
    // and a sign shown for a full output is not closed by the end of one.
    if (full && fullCanvas && !fullCanvas->IsActiveSelf()) Run(FlashFullSign());
    return full;
}

Sequence MachineBase::FlashFullSign() {
    OpenFullCanvas();
    co_await Seconds(kFullSignTime);
    CloseFullCanvas();
}

// The upper bound is exclusive, so bounds of 1 and 4 give one to three items. They go in as a
// worker's delivery with no stack, which keeps the sound and the onboarding quiet.
void MachineBase::FillMachineEnterWithItem() {
    for (int left = Rng().Int(startingItemMinCount, startingItemMaxCount); left > 0; --left)
        TakeItemsToMachine(Instantiate(itemObject, Owner().Position(), kNoRotation), {}, true);
}

void MachineBase::FillMachineExitWithItem() {
    for (int left = Rng().Int(startingItemMinCount, startingItemMaxCount); left > 0; --left) {
        // Raised here because no work cycle has counted these items.
        ++processedItemCountTemp;
        AddToOutput(Instantiate(itemObject, Owner().Position(), Euler(0, -180, 0)));
        CheckProcessedLimitFullWithUI();
    }
}

void MachineBase::CheckIfThereIsItemWhenOnboardingWaitingForItem(std::string_view itemTag,
                                                                 CharacterStack& stack) {
    // The tag is copied into a string because the sequence goes on after this call returns, when
    // the caller's text may be gone.
    Run(LookForItem(std::string(itemTag), stack));
}

Sequence MachineBase::LookForItem(std::string itemTag, Ref<CharacterStack> stack) {
    co_await Seconds(kOnboardingPause);
    // An item already in hand means that the player is past taking it, so the second take step
    // follows after a further 0.2 s, once the waiting step is done. With output merely present or
    // in the making, only the waiting step is completed.
    if (stack->HaveThisItemInHand(itemTag)) {
        TellOnboarding(waitForItemOnboardingPoint);
        CallLater("NextToTake", kOnboardingPause, [this] { TellOnboarding(get2OnboardingPoint); });
    } else if (processedItemCountTemp > 0 || ThereAreProcessedItems()) {
        TellOnboarding(waitForItemOnboardingPoint);
    }
}

}  // namespace spud
