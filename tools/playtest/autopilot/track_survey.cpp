/*
 * Turns the loaded level into plain data to steer by. Potatoes and hazards are kept as references,
 * whereas tagged triggers are boiled down to numbers at the moment of the call. A survey therefore
 * describes the level it was made in.
 */
#include "playtest/autopilot/track_survey.h"

#include "platform/physics/collider.h"
#include "platform/scene/world.h"
#include "runner/potato.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"

namespace spud {
namespace {

// The trigger must have a Collider: the result of Get is used unchecked.
TrackZone ZoneOf(const Object& trigger) {
    const Shape shape = trigger.Get<Collider>()->WorldShape();
    const Bounds bounds = shape.GetBounds();
    return {{bounds.min.x, bounds.max.x}, {bounds.min.z, bounds.max.z}, shape.center.y};
}

void AddZones(std::vector<TrackZone>& zones, std::string_view tag) {
    for (const Ref<Object>& trigger : FindAllByTag(tag)) zones.push_back(ZoneOf(*trigger));
}

}  // namespace

TrackSurvey SurveyTrack() {
    TrackSurvey track;
    for (const Ref<PotatoX>& potato : FindAllByType<PotatoX>()) track.potatoes.emplace_back(potato->Owner());
    track.hazards = FindAllByType<Hazard>();
    for (const std::string_view tag : {track_tags::kPeeler, track_tags::kCutter, track_tags::kFryer}) {
        AddZones(track.gates, tag);
    }
    AddZones(track.doors, track_tags::kSkinDoor);
    for (const Ref<Object>& ramp : FindAllByTag(track_tags::kRamp)) {
        const Ref<Object> exit = ramp->Parent()->Find("ZipZipExit");
        // An exit that carries the ramp tag as well finds itself here, and is skipped instead of
        // becoming a second deck.
        if (exit != ramp) track.decks.push_back({ramp->Get<ZipZip>(), ZoneOf(*ramp), exit->Position().z});
    }
    return track;
}

}  // namespace spud
