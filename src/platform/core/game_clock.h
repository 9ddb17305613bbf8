#pragma once

#include <cstdint>

#include "platform/core/ambient.h"

namespace spud {

inline constexpr float kPhysicsStep = 0.02f;  ///< seconds of game time
/// Frame times add up with rounding, so a timer counts as due this many seconds early.
inline constexpr double kTimeTolerance = 1e-5;

/// Game time, which follows the time scale, and unscaled time, which does not.
class GameClock : public Ambient<GameClock> {
public:
    int targetFrameRate = 60;  ///< frames a second that the host aims for

    double Now() const { return now; }
    /// The length of this frame, or of the step while a physics step runs.
    float Delta() const { return inPhysicsStep ? kPhysicsStep : delta; }
    double UnscaledNow() const { return unscaledNow; }
    float UnscaledDelta() const { return unscaledDelta; }
    uint64_t FrameNumber() const { return frameNumber; }

    float Scale() const { return scale; }
    /// Takes effect from the next frame. A negative or non-finite scale is ignored.
    void SetScale(float value);
    /// Stands game time still without touching the scale, as during a video.
    void SetHeld(bool value) { held = value; }
    bool IsHeld() const { return held; }

    void BeginFrame(double realSeconds);
    /// Enters the next physics step that this frame owes. False, and out of the steps, when none is left.
    bool NextPhysicsStep();
    /// How far this frame lies between the last physics step and the next, 0..1.
    float StepFraction() const;

private:
    double now = 0;
    double unscaledNow = 0;
    double unstepped = 0;  ///< game time that no physics step has covered yet
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    uint64_t frameNumber = 0;
    bool held = false;
    bool inPhysicsStep = false;
};

inline GameClock& Time() { return GameClock::Current(); }

}  // namespace spud
