#include "playtest/autopilot/lane_planner.h"

#include <algorithm>

#include "content/runner/track_measures.h"
#include "platform/core/game_clock.h"
#include "platform/scene/object.h"
#include "runner/potato_line.h"
#include "runner/potato_link.h"
#include "runner/swerve_controller.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr int kLaneCount = 9;
constexpr float kSight = 48;         // metres beyond the front potato
constexpr float kPickReach = 0.95f;  // metres between centres
constexpr float kClearance = track::kPotatoRadius + 0.3f;
constexpr float kSoftEdge = 0.5f;  // metres over which a touch fades, so that near misses rank too
constexpr float kGlance = 0.12f;   // seconds between two looks at a hazard
constexpr float kPatience = 7;     // seconds ahead at which a thing counts half

// What things are worth, in potatoes.
constexpr float kHazardWorth = -3.5f;
constexpr float kMainHazardWorth = -12;  // the main potato in a bin loses the level
constexpr float kGateWorth = 5;
constexpr float kDoorWorth = -6;
constexpr float kRampWorth = 14;
constexpr float kSwerveCost = 0.02f;  // for each metre

/// The share of a sideways step that a potato with this lag has still to go after `time`.
float StillToGo(float lag, float time) {
    const float turns = 2 * std::max(time, 0.0f) / std::max(lag, 0.01f);
    return (1 + turns) * std::exp(-turns);
}

/// Calls `visit(place)` for a few places spread from the main potato's to `last`.
template <class Visit>
void ForSomePlaces(int last, Visit visit) {
    const int gaps = std::min(3, last - 1);
    visit(1);
    for (int i = 1; i <= gaps; ++i) visit(1 + (last - 1) * i / gaps);
}

/// All the x that the hazard covers at some time between these, in seconds from now. Inside out for none.
TrackSpan CoveredBetween(const Hazard& hazard, float from, float to) {
    TrackSpan covered{kInfinity, -kInfinity};
    for (float time = from; time < to; time += kGlance) {
        const std::optional<TrackSpan> danger = hazard.DangerAt(Time().Now() + time);
        if (danger) covered = {std::min(covered.min, danger->min), std::max(covered.max, danger->max)};
    }
    return covered;
}

}  // namespace

float LanePlanner::Choose(const TrackSurvey& track, const std::vector<Ref<Object>>& line,
                          const SwerveController& steering, float currentLane) {
    survey = &track;
    speed = steering.FirstSpeed.z;
    ReadLine(line);
    FindLoosePotatoes(track);

    encounters.clear();
    WeighPotatoes();
    for (const Ref<Hazard>& hazard : track.hazards) WeighHazard(*hazard);
    for (const TrackZone& gate : track.gates) WeighZone(gate, 0, kGateWorth);
    for (const TrackZone& door : track.doors) WeighZone(door, kClearance, kDoorWorth);
    for (const TrackDeck& deck : track.decks) WeighRamp(deck);

    const auto laneX = [](int lane) {
        return track::kReach * (2 * static_cast<float>(lane) / (kLaneCount - 1) - 1);
    };
    float best = currentLane;
    float bestScore = -kInfinity;
    for (int a = 0; a < kLaneCount; ++a) {
        for (int b = 0; b < kLaneCount; ++b) {
            const float effort = std::abs(laneX(a) - currentLane) + std::abs(laneX(b) - laneX(a)) / 2;
            for (size_t turn = 0; turn < (a == b ? 1 : kTurnTimes.size()); ++turn) {
                const float score = Score(laneX(a), laneX(b), turn) - kSwerveCost * effort;
                if (score <= bestScore) continue;
                bestScore = score;
                best = laneX(a);
            }
        }
    }
    return best;
}

void LanePlanner::ReadLine(const std::vector<Ref<Object>>& line) {
    runners.clear();
    for (const Ref<Object>& member : line) {
        const Ref<PlatformManager> link = member->Get<PlatformManager>();
        runners.push_back({member->Position().x, member->Position().z, link ? link->SideSpeed() : 0});
    }
}

void LanePlanner::FindLoosePotatoes(const TrackSurvey& track) {
    loose.clear();
    for (const Ref<Object>& potato : track.potatoes) {
        if (!potato) continue;
        const Vec3 at = potato->Position();
        if (at.z < runners.front().z || at.z > runners.back().z + kSight) continue;
        if (potato->HasTag(track_tags::kLoosePotato) && IsOnTheWay(at.y, at.z)) loose.emplace_back(at.x, at.z);
    }
}

/// Any potato of the line can pick one up: the front is the first to try, and the player the last.
void LanePlanner::WeighPotatoes() {
    for (const Vec2 potato : loose) {
        const TrackSpan x{potato.x, potato.x};
        const int front = LengthAt(potato.y);
        const bool aheadOfFront = potato.y > runners.back().z;
        if (aheadOfFront) Add(front, TimeTo(front, potato.y), x, kPickReach, 0.6f);
        const int middle = LastPlaceBefore(potato.y) / 2;
        Add(middle, TimeTo(middle, potato.y), x, kPickReach, aheadOfFront ? 0.4f : 0.7f);
    }
}

void LanePlanner::WeighHazard(const Hazard& hazard) {
    const TrackSpan z = hazard.Depth();
    if (z.max < runners.front().z || z.min > runners.back().z + kSight) return;
    if (!IsOnTheWay(hazard.FloorHeight(), z.min)) return;

    const int last = LastPlaceBefore(z.max);
    // A few potatoes stand for the whole line, so each must clear what the hazard covers for its neighbours
    // too.
    const float slack = static_cast<float>(last) * PlatformManager::kSpacing / speed / 6 + kGlance;
    ForSomePlaces(last, [&](int place) {
        const float arrival = TimeTo(place, z.min - track::kPotatoRadius);
        const float departure = TimeTo(place, z.max + track::kPotatoRadius) + kGlance;
        const TrackSpan covered = CoveredBetween(hazard, std::max(arrival - slack, 0.0f), departure + slack);
        if (covered.min > covered.max) return;
        // The main potato is quick enough to cross the hazard between its arrival and its departure.
        const int steps = place == 1 ? 4 : 1;
        for (int step = 0; step <= steps; ++step) {
            const float time =
                glm::mix(arrival, departure, static_cast<float>(step) / static_cast<float>(steps));
            Add(place, time, covered, kClearance, place == 1 ? kMainHazardWorth : kHazardWorth);
        }
    });
}

void LanePlanner::WeighZone(const TrackZone& zone, float margin, float worth) {
    if (zone.z.max < runners.front().z || zone.z.min > runners.back().z + kSight) return;
    if (!IsOnTheWay(zone.height, zone.z.min)) return;
    const float z = (zone.z.min + zone.z.max) / 2;
    ForSomePlaces(LastPlaceBefore(z), [&](int place) { Add(place, TimeTo(place, z), zone.x, margin, worth); });
}

/// The front potato opens a ramp, and the rules line the others up behind it.
void LanePlanner::WeighRamp(const TrackDeck& deck) {
    const float z = deck.entrance.z.min;
    if (z < runners.back().z || z > runners.back().z + kSight) return;
    const int front = LengthAt(z);
    Add(front, TimeTo(front, z), deck.entrance.x, -kSoftEdge, kRampWorth);
}

/// Whether the line will be on the floor of something at this height and z.
bool LanePlanner::IsOnTheWay(float height, float z) const {
    const bool lineIsUp = std::any_of(survey->decks.begin(), survey->decks.end(), [&](const TrackDeck& deck) {
        const bool taken = deck.ramp->IsOpen() || runners.back().z < deck.entrance.z.max;
        return taken && z > deck.entrance.z.max && z < deck.endZ;
    });
    return lineIsUp == (height >= track::kDeckHeight);
}

/// How many potatoes the line is likely to hold when its front gets there.
int LanePlanner::LengthAt(float z) const {
    const auto before = std::count_if(loose.begin(), loose.end(),
                                      [&](Vec2 potato) { return potato.y > runners.back().z && potato.y < z; });
    return Count(runners) - 1 + static_cast<int>(before) * 3 / 4;
}

/// The furthest place in the line that has yet to pass there.
int LanePlanner::LastPlaceBefore(float z) const {
    return std::min(LengthAt(z), static_cast<int>((z - runners.front().z) / PlatformManager::kSpacing));
}

float LanePlanner::TimeTo(int place, float z) const {
    return std::max(0.0f,
                    (z - runners.front().z - static_cast<float>(place) * PlatformManager::kSpacing) / speed);
}

void LanePlanner::Add(int place, float time, TrackSpan x, float margin, float worth) {
    // A potato that has yet to join will start out as the front is now.
    const Runner& runner = runners[std::min(place, Count(runners) - 1)];
    const float lag = std::max(static_cast<float>(place) * MainPlatformManager::kLagPerPlace, 0.01f);
    const float own = StillToGo(lag, time);
    const float moved = 1 - StillToGo(lag, time - kReactionTime);

    Encounter& encounter = encounters.emplace_back();
    encounter.drift = runner.x * own + runner.sideSpeed * time * std::exp(-2 * time / lag) +
                      runners.front().x * (1 - own - moved);
    encounter.now = moved;
    for (size_t turn = 0; turn < kTurnTimes.size(); ++turn) {
        encounter.later[turn] = 1 - StillToGo(lag, time - kReactionTime - kTurnTimes[turn]);
    }
    encounter.center = (x.min + x.max) / 2;
    encounter.reach = (x.max - x.min) / 2 + margin;
    encounter.worth = worth / (1 + time / kPatience);
}

float LanePlanner::Score(float first, float second, size_t turn) const {
    float score = 0;
    for (const Encounter& encounter : encounters) {
        const float x = encounter.drift + first * encounter.now + (second - first) * encounter.later[turn];
        const float depth = encounter.reach - std::abs(x - encounter.center);
        score += encounter.worth * glm::clamp(0.5f + depth / kSoftEdge, 0.0f, 1.0f);
    }
    return score;
}

}  // namespace spud
