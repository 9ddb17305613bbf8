#pragma once

#include <vector>

#include "economy/pending_credits.h"
#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace spud {

/// How a batch of icons travels to a counter.
struct FlightPath {
    int scatter = 0;        ///< reference pixels each way around the start
    float delay = 0;        ///< seconds before they set off
    int physicsSteps = 35;  ///< the flight's duration
    Ease ease = Ease::Linear;
};

inline constexpr FlightPath kScreenFlight{100, 0.1f, 35, Ease::Linear};
inline constexpr FlightPath kScatteredFlight{150, 0.25f, 35, Ease::Linear};
inline constexpr int kMaxScatteredFlights = 13;

struct Flights {
    int count = 0;
    Vec3 from{0};  ///< a screen point
    FlightPath path;
    Ref<Object> target;
    PendingCredits::Credit arrived;
    /// For the units that find no free icon, all together.
    PendingCredits::Credit withoutIcon;
};

/// Flies one icon for each unit. `icons` is the wallet's own pool: a flight takes the first and puts it back
/// last. No unit is lost, whatever becomes of the flight.
void LaunchFlights(Component& wallet, std::vector<Ref<Object>>& icons, Flights flights);

/// Whole reference pixels on each axis, from -`scatter` up to but not including `scatter`.
Vec3 RandomOffset(int scatter);

/// The main camera's screen point of a place in the world.
Vec3 ScreenPointOf(Vec3 worldPosition);

}  // namespace spud
