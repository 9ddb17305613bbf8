#pragma once

#include <array>
#include <vector>

#include "playtest/autopilot/track_survey.h"

namespace spud {

class SwerveController;

/// Chooses where to steer. It weighs every plan of the form "one lane now, another later" by where a few of
/// the line's potatoes would be as they pass each thing ahead. A potato trails the player like a critically
/// damped spring, so that is known without simulating.
class LanePlanner {
public:
    /// Seconds by which the player is taken to trail the chosen lane.
    static constexpr float kReactionTime = 0.11f;

    /// The x to steer for. `line` is the player and then the potatoes.
    float Choose(const TrackSurvey& track, const std::vector<Ref<Object>>& line,
                 const SwerveController& steering, float currentLane);

private:
    /// Seconds after which a plan takes its second lane.
    static constexpr std::array<float, 6> kTurnTimes{0.25f, 0.5f, 0.9f, 1.5f, 2.3f, 3.4f};

    /// One potato passing one thing. With the lanes a and b its x is then
    /// drift + a * now + (b - a) * later[turn].
    struct Encounter {
        float drift = 0;
        float now = 0;
        std::array<float, kTurnTimes.size()> later{};
        float center = 0;
        float reach = 0;  ///< how far from the centre it counts as a touch
        float worth = 0;  ///< of a touch, in potatoes; negative for a danger
    };
    struct Runner {
        float x, z, sideSpeed;
    };

    void ReadLine(const std::vector<Ref<Object>>& line);
    void FindLoosePotatoes(const TrackSurvey& track);
    void WeighPotatoes();
    void WeighHazard(const Hazard& hazard);
    void WeighZone(const TrackZone& zone, float margin, float worth);
    void WeighRamp(const TrackDeck& deck);
    bool IsOnTheWay(float height, float z) const;
    int LengthAt(float z) const;
    int LastPlaceBefore(float z) const;
    float TimeTo(int place, float z) const;
    void Add(int place, float time, TrackSpan x, float margin, float worth);
    float Score(float first, float second, size_t turn) const;

    const TrackSurvey* survey = nullptr;
    float speed = 0;
    std::vector<Runner> runners;
    std::vector<Vec2> loose;  ///< x and z of the potatoes within sight
    std::vector<Encounter> encounters;
};

}  // namespace spud
