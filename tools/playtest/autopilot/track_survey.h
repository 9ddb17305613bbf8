#pragma once

#include <vector>

#include "content/runner/hazard.h"

namespace spud {

class ZipZip;

/// A trigger that never moves.
struct TrackZone {
    TrackSpan x;
    TrackSpan z;
    float height = 0;  ///< of its centre
};

/// A raised floor, from its ramp to its way down.
struct TrackDeck {
    Ref<ZipZip> ramp;
    TrackZone entrance;
    float endZ = 0;
};

/// What a level holds that is worth steering for or round.
struct TrackSurvey {
    std::vector<Ref<Object>> potatoes;  ///< loose or not: one that is thrown off can be picked up again
    std::vector<Ref<Hazard>> hazards;
    std::vector<TrackZone> gates;
    std::vector<TrackZone> doors;
    std::vector<TrackDeck> decks;
};

/// Looks over the level that is loaded.
TrackSurvey SurveyTrack();

}  // namespace spud
