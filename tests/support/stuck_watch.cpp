/*
 * Looks at the walkers about once per second of game time and keeps a trail for each object id.
 * Look decides when to sample, and Follow updates one trail and fails the test if its owner stalls
 * or lingers.
 */
#include "support/stuck_watch.h"

#include <gtest/gtest.h>

#include "idle/customers/walk_in_customer.h"
#include "platform/core/game_clock.h"
#include "platform/navigation/nav_agent.h"
#include "platform/scene/world.h"
#include "shell/extension_methods.h"

namespace spud {

void StuckWatch::Look() {
    constexpr double kInterval = 1;  // seconds
    if (Time().Now() < nextLook) return;
    // After a break it cannot tell who has stood still from a worker who is passing the same spot again.
    if (Time().Now() > nextLook + kInterval) {
        // If the next look was due at 10, one at 11.5 restarts the stall times. firstSeen stays,
        // so a break still counts towards the visit.
        for (auto& entry : trails) entry.second.atSpotSince = Time().Now();
    }
    nextLook = Time().Now() + kInterval;
    for (const Ref<NavAgent>& agent : FindAllByType<NavAgent>()) Follow(*agent);
}

void StuckWatch::Follow(const NavAgent& agent) {
    const Object& person = agent.Owner();
    const Vec3 position = person.Position();
    const double now = Time().Now();
    const bool isCustomer = static_cast<bool>(person.Get<CustomerManagerForRestaurant>());
    // Leaves a trail that exists as it is, which keeps its firstSeen.
    const auto [entry, isNew] = trails.try_emplace(person.Id(), Trail{position, now, now});
    if (isNew && isCustomer) ++customersSeen;

    Trail& trail = entry->second;
    // Someone without a path or told to stop is waiting, not stuck, so the stall time starts over.
    if (!agent.HasPath() || agent.isStopped || FlatDistance(position, trail.spot) > 1) {
        trail.spot = position;
        trail.atSpotSince = now;
    }
    const bool stalls = now - trail.atSpotSince > longestStall;
    const bool lingers = isCustomer && now - trail.firstSeen > longestVisit;
    // The flag is set only when there is a fault, and allows one report per trail.
    if (!(stalls || lingers) || std::exchange(trail.reported, true)) return;
    ADD_FAILURE() << person.Path() << (stalls ? " gets nowhere" : " never leaves") << " at x " << position.x
                  << ", z " << position.z << ", " << now << " s into the game";
}

}  // namespace spud
