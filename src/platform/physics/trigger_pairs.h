#pragma once

#include <vector>

#include "platform/physics/collider_set.h"

namespace spud {

/// Watches the pairs of colliders that are near each other and would report, and tells their objects of
/// enter, stay and exit. Contacts are looked for along each collider's path since the last step, so a fast
/// collider cannot leap over a trigger: one that it passed through in between enters and exits in the same
/// step. Pairs that came into or out of touch along a path report in the order in which that happened; the
/// others, first, in the order in which their colliders were created.
class TriggerPairs {
public:
    explicit TriggerPairs(ColliderSet& colliders) : colliders(colliders) {}

    void Step();

private:
    using Handler = void (Component::*)(Collider&);

    struct Pair {
        uint64_t order = 0;
        uint32_t first = 0;
        uint32_t second = 0;
        uint32_t interruptions = 0;  ///< of both together, when the pair was last looked at
        bool touching = false;
    };
    struct Report {
        uint32_t pair = 0;
        Handler handler = nullptr;
        float when = 0;  ///< the fraction of the way along the paths; 0 where it could not be told
    };

    void AddNewPairs();
    bool Review(Pair& pair, uint32_t index);
    void Note(uint32_t pair, Handler handler, float when = 0) { reports.push_back({pair, handler, when}); }
    void Deliver(const Pair& pair, uint32_t to, uint32_t about, Handler handler);
    uint32_t Interruptions(const Pair& pair) const;

    ColliderSet& colliders;
    std::vector<Pair> pairs;  ///< sorted by order
    std::vector<Pair> found;
    std::vector<Pair> merged;
    std::vector<Report> reports;
};

}  // namespace spud
