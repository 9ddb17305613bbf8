#pragma once

#include <array>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/random.h"
#include "platform/ui/event_trigger.h"

namespace spud {

/// Small operations on vectors, objects, event triggers and lists.
inline namespace ExtensionMethods {

inline Vec3 Flattened(Vec3 v) { return {v.x, 0, v.z}; }
inline float FlatDistance(Vec3 origin, Vec3 destination) {
    return glm::length(Flattened(destination - origin));
}

/// Each sets one coordinate of the world position and answers with the new position.
Vec3 ChangeX(Object& object, float x);
Vec3 ChangeY(Object& object, float y);
Vec3 ChangeZ(Object& object, float z);

/// The first entry of that type, or null.
EventTrigger::Entry* FindEntry(EventTrigger& trigger, TriggerType type);

template <class Owner, class Action>
void AddListener(EventTrigger& trigger, TriggerType type, Owner& owner, Action action) {
    EventTrigger::Entry* entry = FindEntry(trigger, type);
    if (!entry) entry = &trigger.entries.emplace_back(EventTrigger::Entry{type, {}});
    entry->callback.Subscribe(owner, action);
}

template <class Method>
void RemoveListener(EventTrigger& trigger, TriggerType type, const Trackable& owner, Method action) {
    if (EventTrigger::Entry* entry = FindEntry(trigger, type)) entry->callback.Unsubscribe(owner, action);
}

void RemoveAllListeners(EventTrigger& trigger, TriggerType type);

/// A generator of its own for one pick or shuffle, seeded from the game's.
inline Random NewSeededRandom() { return Random(static_cast<uint64_t>(Rng().Int(0, 1000))); }

template <class T>
const T& RandomItem(const std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Cannot select a random item from an empty list");
    return list[NewSeededRandom().Int(0, static_cast<int>(list.size()))];
}

template <class T, size_t count>
const T& RandomItem(const std::array<T, count>& array) {
    if (array.empty()) throw std::out_of_range("Cannot select a random item from an empty array");
    return array[NewSeededRandom().Int(0, static_cast<int>(count))];
}

template <class Items>
void Shuffle(Items& items) {
    Random random = NewSeededRandom();
    for (int n = static_cast<int>(std::size(items)); n > 1; --n)
        std::swap(items[random.Int(0, n)], items[n - 1]);
}

}  // namespace ExtensionMethods
}  // namespace spud
