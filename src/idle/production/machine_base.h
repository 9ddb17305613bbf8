#pragma once

#include <vector>

#include "platform/scene/world.h"
#include "shell/lists.h"

namespace spud {

class CharacterCollision;
class CharacterStack;
class ItemPointer;
class OnboardingPoint;

/// A station with a column of items waiting to be processed and a column of finished ones. Characters feed the
/// first and collect from the second through its two zones.
class MachineBase : public Component {
public:
    std::vector<Ref<Object>> unProcessedItems;  ///< the input, bottom first
    std::vector<Ref<Object>> processedItems;    ///< the output, bottom first
    float processTime = 1;                      ///< seconds of one work cycle
    float minimumProcessTime = 1;               ///< seconds; upgrades stop here
    float limit = 4;                            ///< output items at which it stops producing
    float maximumLimit = 4;                     ///< upgrades stop here
    float takingItemTransitionTime = 0.2f;      ///< seconds of an item's move into a column
    int processedItemCountTemp = 0;             ///< output items, with those still being made or on their way
    Ref<Object> cabinetInPoint;
    Ref<Object> zeroItemSign;   ///< optional; shown while the input is empty
    Ref<Object> fullCanvas;     ///< optional; the full sign
    bool interactable = false;  ///< whether its ring may fill
    Template itemObject;        ///< what the starting items are
    int startingItemMinCount = 1;
    int startingItemMaxCount = 4;  ///< exclusive
    Ref<ItemPointer> itemPointer;  ///< optional; shown while the output is full

    // Optional. The second take step counts once the first is completed.
    Ref<OnboardingPoint> setOnboardingPoint;
    Ref<OnboardingPoint> getOnboardingPoint;
    Ref<OnboardingPoint> get2OnboardingPoint;
    Ref<OnboardingPoint> waitForItemOnboardingPoint;

    /// A character has entered one of its zones.
    virtual void DetermineMachineToPlayerConnection(CharacterCollision& /*character*/) {}
    /// Only the bookkeeping of a give: a machine that takes input places the item first. `stack` may be absent.
    virtual void TakeItemsToMachine(Ref<Object> item, Ref<CharacterStack> stack, bool isAI);
    virtual void GiveItemToPlayersHand(CharacterStack& stack);
    virtual void CheckForWorkAfterUpgrade() {}
    virtual void ArrangeProcessedItems() {}

    int UnProcessedItemCount() const { return Count(unProcessedItems); }
    int ProcessedItemCount() const { return Count(processedItems); }
    bool ThereAreUnProcessedItems() const { return !unProcessedItems.empty(); }
    bool ThereAreProcessedItems() const { return !processedItems.empty(); }
    Ref<Object> CabinetInPoint() const { return cabinetInPoint; }

    // Each removes the item that it answers with, which is absent when the column is empty.
    /// The top of the input.
    Ref<Object> FindFirstItemToProcess();
    /// The bottom of the input.
    Ref<Object> FindLastItemToProcess();
    Ref<Object> GetLastProcessedItem();

    void CheckForZeroItem();
    void OpenZeroItem();
    void CloseZeroItem();
    void OpenFullCanvas();
    void CloseFullCanvas();
    void OpenItemPointer();
    void CloseItemPointer();
    /// Shows the full sign and the pointer when the output has reached the limit.
    bool CheckProcessedLimitFullWithUI();
    /// Hides the pointer when there is room.
    bool CheckProcessedLimitFull();
    /// Flashes the full sign when the input has reached the limit.
    bool CheckUnprocessedLimitFull();
    bool CheckTotalLimitFull() const { return Reaches(UnProcessedItemCount() + processedItemCountTemp); }

    // What a machine bought on an earlier visit has in it when the player comes back.
    void FillMachineEnterWithItem();
    void FillMachineExitWithItem();

    /// A moment later, completes the waiting step if there is output or the stack holds such an item.
    void CheckIfThereIsItemWhenOnboardingWaitingForItem(std::string_view itemTag, CharacterStack& stack);

protected:
    void Started() override;
    bool Reaches(int count) const { return limit <= static_cast<float>(count); }
    void AddToOutput(Object& item);

private:
    Sequence FlashFullSign();
    Sequence LookForItem(std::string itemTag, Ref<CharacterStack> stack);
};

}  // namespace spud
