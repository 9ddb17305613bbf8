#pragma once

#include <vector>

#include "platform/scene/object.h"

// What machines, counters and bins do alike with the items they are given.

namespace spud {

class CharacterStack;

/// Seconds in which a column closes up.
inline constexpr float kArrangeTime = 0.2f;

/// The world position of the item `level` steps up a column.
Vec3 PlaceInColumn(const Object& base, int level);
/// Moves each item to its place in the column.
void ArrangeColumn(const std::vector<Ref<Object>>& items, const Object& base, float seconds);
/// Removes the last item of the list; absent when it is empty.
Ref<Object> TakeTop(std::vector<Ref<Object>>& items);
/// Frees an item of its parent and of the stack that carried it, and closes the gap. `stack` may be absent.
void ReleaseFromStack(Object& item, Ref<CharacterStack> stack);
/// The same for the player's stack. A worker's gives leave no gap, being always its top item.
void ReleaseFromPlayer(Object& item);

}  // namespace spud
