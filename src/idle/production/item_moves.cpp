/*
 * Works out places in a column and takes items out of the lists that hold them, so that an item
 * can pass from a carrier to a station.
 */
#include "idle/production/item_moves.h"

#include "idle/player/character_stack.h"
#include "idle/player/stack_object.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"
#include "shell/lists.h"

namespace spud {

// Level 0 lies on the base itself, so the number of items already in a column is the level of the
// next one.
Vec3 PlaceInColumn(const Object& base, int level) {
    return base.Position() + kUp * (Registry().stackHeight * static_cast<float>(level));
}

void ArrangeColumn(const std::vector<Ref<Object>>& items, const Object& base, float seconds) {
    for (int i = 0; i < Count(items); ++i) Tween::Move(*items[i], PlaceInColumn(base, i), seconds);
}

Ref<Object> TakeTop(std::vector<Ref<Object>>& items) {
    if (items.empty()) return {};
    const Ref<Object> top = items.back();
    items.pop_back();
    return top;
}

// Detaching and dropping the follower happen even without a stack, as for items that no one
// carried; only the list and the closing of the gap need one.
void ReleaseFromStack(Object& item, Ref<CharacterStack> stack) {
    item.SetParent({});
    StackObjectMovement::RemoveFrom(item);
    if (!stack) return;
    Remove(stack->handStackingList, item);
    stack->ArrangeHandStack();
}

void ReleaseFromPlayer(Object& item) { ReleaseFromStack(item, Registry().player->Get<CharacterStack>()); }

}  // namespace spud
