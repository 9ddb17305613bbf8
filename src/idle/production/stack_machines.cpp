/*
 * Works out where items belong in their columns and tweens them there. An input item is only
 * moved, and its caller lists it; an output item joins the output through AddToOutput when its
 * tween completes. MultiStackMachine shares the moves, while its subclasses choose the column and
 * the level.
 */
#include "idle/production/stack_machines.h"

#include <array>

#include "idle/production/item_moves.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"

namespace spud {

namespace {
/// Turns an item upright in the first half of its move.
void Straighten(Object& item, float moveTime) { Tween::Rotate(item, Vec3{0}, moveTime / 2); }

/// Over `column`, at `level` steps above `base`.
Vec3 PlaceOver(const Object& column, const Object& base, float level) {
    // Only x and z come from the column. With a base at height 1, a stackHeight of 0.3 and level
    // 2, the item goes to height 1.6.
    return {column.Position().x, base.Position().y + Registry().stackHeight * level, column.Position().z};
}
}  // namespace

void SingleStackMachine::TakeItemInFirstStackPoint(Object& item) {
    // The level is the count of items already waiting, so the caller must list the new one after
    // this call, not before.
    Tween::Move(item, PlaceInColumn(*firstStackPoint, UnProcessedItemCount()), takingItemTransitionTime);
    Straighten(item, takingItemTransitionTime);
}

void SingleStackMachine::TakeItemInLastStackPoint(Object& item) {
    Tween::Move(item, FindCurrentProcessedItemsLastPosition(ProcessedItemCount()), takingItemTransitionTime)
        .SetOwner(*this)
        .OnComplete([this, &item] { AddToOutput(item); });
    Straighten(item, takingItemTransitionTime);
}

void SingleStackMachine::ArrangeProcessedItems() {
    ArrangeColumn(processedItems, *lastStackPoint, kArrangeTime);
}

// So short a time puts the items in place almost at once.
void SingleStackMachine::ArrangeUnProcessedItems() { ArrangeColumn(unProcessedItems, *firstStackPoint, 0.01f); }

Vec3 SingleStackMachine::FindCurrentProcessedItemsLastPosition(int count) const {
    return PlaceInColumn(*lastStackPoint, count);
}

void MultiStackMachine::TakeItemInFirstStackPoint(Object& item, const Object& point) {
    Tween::Move(item, PlaceOver(point, *firstStackPoint0, InputLevel()), takingItemTransitionTime);
    Straighten(item, takingItemTransitionTime);
}

void MultiStackMachine::TakeItemInLastStackPoint(Object& item, const Object& /*point*/) {
    const float height = Registry().stackHeight * static_cast<float>(ProcessedItemCount());
    Tween::LocalMove(item, {0, height, 0}, takingItemTransitionTime).SetOwner(*this).OnComplete([this, &item] {
        AddToOutput(item);
    });
    Straighten(item, takingItemTransitionTime);
}

void MultiStackMachine::ArrangeProcessedItems() {
    for (int i = 0; i < ProcessedItemCount(); ++i) {
        // Columns are dealt again by index, so after a removal an item may cross over to another
        // column.
        const Vec3 place = FindCurrentProcessedItemsLastPosition(*ProcessedStackPoint(i), i);
        Tween::Move(*processedItems[i], place, kArrangeTime);
    }
}

Vec3 MultiStackMachine::FindCurrentProcessedItemsLastPosition(const Object& point, int count) const {
    // Whole division gives all items of one row the same level: index 5 lies on level 2 with two
    // columns, and on level 1 with four.
    const int level = count / ColumnCount();
    return PlaceOver(point, *lastStackPoint0, static_cast<float>(level));
}

Ref<Object> DoubleStackMachine::ProcessedStackPoint(int count) const {
    // Even indices go to point 1 and odd ones to point 0, so 0 and 1 form the bottom row and 2 and
    // 3 the next.
    return count % 2 == 0 ? lastStackPoint1 : lastStackPoint0;
}

float DoubleStackMachine::InputLevel() const {
    // With 0 or 1 items waiting the next goes to level 0, with 2 or 3 to level 1.
    const int level = UnProcessedItemCount() / 2;
    return static_cast<float>(level);
}

Ref<Object> QuadrupleStackMachine::ProcessedStackPoint(int count) const {
    // Index 6 falls to point 2, as 6 % 4 is 2.
    return std::array{lastStackPoint0, lastStackPoint1, lastStackPoint2, lastStackPoint3}.at(count % 4);
}

float QuadrupleStackMachine::InputLevel() const {
    const int count = UnProcessedItemCount();
    return 0.5f * static_cast<float>(count % 4 == 0 ? count : count - 1);
}

}  // namespace spud
