#pragma once

#include <cstdint>
#include <map>

#include "platform/core/math.h"

namespace spud {

class NavAgent;

/// Fails the test when someone who is walking gets nowhere, or when a walk-in never leaves. Call Look in
/// every frame, for instance from the condition of Autopilot::PlayUntil.
class StuckWatch {
public:
    double longestStall = 6;  ///< seconds that a walker may stay within a metre of one spot
    /// Seconds from the door back out of it. A walk-in who joins a full queue at a busy restaurant can take
    /// well over four minutes, and one that is forgotten never leaves.
    double longestVisit = 360;

    void Look();
    int CustomersSeen() const { return customersSeen; }

private:
    struct Trail {
        Vec3 spot{0};
        double atSpotSince = 0;
        double firstSeen = 0;
        bool reported = false;
    };

    void Follow(const NavAgent& agent);

    std::map<uint64_t, Trail> trails;  ///< by object id
    double nextLook = 0;
    int customersSeen = 0;
};

}  // namespace spud
