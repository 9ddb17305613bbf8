/*
 * Finds the tagged floor piece nearest in height to an object and derives the line's height from
 * it.
 */
#include "runner/floors.h"

#include "platform/scene/world.h"
#include "runner/track_tags.h"

namespace spud {

Ref<Object> ClosestFloor(const Object& object) {
    const std::vector<Ref<Object>> floors = FindAllByTag(track_tags::kFloor);
    Ref<Object> closest = floors.empty() ? nullptr : floors.front();
    // Pieces further off than this are passed over; if all are, the first one found is the answer.
    float least = 10000;
    for (const Ref<Object>& floor : floors) {
        const float difference = std::abs(floor->Position().y - object.Position().y);
        if (difference > least) continue;
        least = difference;
        closest = floor;
    }
    return closest;
}

// Needs at least one tagged floor, since the result is dereferenced.
float RideHeightNear(const Object& object) { return ClosestFloor(object)->Position().y + kRideHeight; }

}  // namespace spud
