/*
 * Keeps the list of errands that the chores fill, and answers their questions about the player's
 * hands and wallet. Refresh must run before a round of chores: it drops the old offers and
 * collects the scene's tagged objects, which Tagged then filters for each chore. Chores hand their
 * finds back through Offer.
 */
#include "playtest/autopilot/errands.h"

#include <algorithm>

#include "economy/pack_money_manager.h"
#include "idle/player/character_stack.h"
#include "idle/player/idle_character_collision.h"
#include "shell/game_components.h"

namespace spud {

void ErrandBoard::Refresh() {
    offers.clear();
    tagged.clear();
    for (Object* root : World::Current().Roots()) Gather(*root);
}

// Stops at an inactive object, so active children beneath it are left out as well.
void ErrandBoard::Gather(Object& object) {
    if (!object.IsActive()) return;
    if (!object.HasTag("Untagged")) tagged.push_back(&object);
    for (Object* child : object.Children()) Gather(*child);
}

// Filters a copy, so the full list stays intact for the next chore and the scene order is kept.
std::vector<Object*> ErrandBoard::Tagged(std::string_view tag) const {
    std::vector<Object*> found = tagged;
    std::erase_if(found, [tag](const Object* object) { return !object->HasTag(tag); });
    return found;
}

// Calls isDone at once, so every errand must have it set.
void ErrandBoard::Offer(Errand errand) {
    if (!errand.isDone()) offers.push_back(std::move(errand));
}

CharacterStack& PlayerHands() { return *Registry().playerCollision->stack; }

// Never negative: seven items with a limit of five give 0, not -2.
int RoomInHand() { return std::max(PlayerHands().MaxHandStackCount() - PlayerHands().HandCount(), 0); }

int CountInHand(std::string_view tag) {
    const std::vector<Ref<Object>>& items = PlayerHands().handStackingList;
    const auto matches = [tag](const Ref<Object>& item) { return item->HasTag(tag); };
    return static_cast<int>(std::count_if(items.begin(), items.end(), matches));
}

// An empty list gives false.
bool HoldsAnyOf(const std::vector<std::string>& tags) {
    return std::any_of(tags.begin(), tags.end(), [](const std::string& tag) { return CountInHand(tag) > 0; });
}

float WalletBalance() { return PackMoneyManager::Instance()->money; }

}  // namespace spud
