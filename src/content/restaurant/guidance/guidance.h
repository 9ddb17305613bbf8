#pragma once

#include <vector>

#include "content/restaurant/restaurant_parts.h"
#include "idle/building/buy_new_thing.h"

namespace spud {

/// The onboarding, the starting money and the item pointers. It wires what has been built, so it comes last.
void AddGuidance(RestaurantParts& parts);

/// A pointer for each machine and each cash desk. Answers with what holds them all.
Object& AddItemPointers(RestaurantParts& parts);

/// What any of the pads sells, bought or not.
template <class T>
std::vector<Ref<T>> AllForSale(const RestaurantParts& parts) {
    std::vector<Ref<T>> all;
    for (const Ref<BuyNewThing>& pad : parts.pads) {
        for (const Ref<T>& found : pad->newArea->GetAllInChildren<T>(Inactive::Include)) all.push_back(found);
    }
    return all;
}

}  // namespace spud
