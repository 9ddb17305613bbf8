#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/tween.h"

namespace spud {

/// What a Tween handle stands for. The fields that every step reads come first, to share cache lines.
struct TweenState {
    enum class Kind : uint8_t { Move, Jump, Scale, Rotate, RotateBy, Shake, Value, Pause, Timeline };
    static constexpr int8_t kAllAxes = -1;

    Kind kind = Kind::Pause;
    int8_t axis = kAllAxes;  ///< the one axis that a move or a scale writes
    bool local = false;
    bool snapping = false;
    bool unscaled = false;
    bool begun = false;     ///< the start value has been read
    bool underWay = false;  ///< has written since it was last rewound
    bool done = false;      ///< has played to its end; a timeline that loops clears this on its steps
    bool ended = false;     ///< for good
    Ease ease = Ease::OutQuad;
    Loop loop = Loop::Restart;
    Handle target;
    Handle owner;  ///< the target, unless one was set
    Object* object = nullptr;
    double elapsed = 0;  ///< seconds, the delay included
    float delay = 0;
    float duration = 0;  ///< seconds of one play
    int plays = 1;
    int play = 0;  ///< how many plays are over
    Vec3 from{0};
    Vec3 to{0};
    std::function<void()> onStep;

    Quat fromRotation = kNoRotation;
    float power = 0;  ///< the height of a jump
    int beats = 0;    ///< jumps in all, or shakes a second
    int id = 0;
    bool hasId = false;
    uint32_t index = 0;
    uint64_t generation = 0;  ///< 0 while the slot is free
    std::function<float()> get;
    std::function<void(float)> set;
    std::function<void()> onComplete;
    std::function<void()> onKill;

    // A timeline's steps are a list through the steps themselves, so that building one allocates nothing.
    TweenState* timeline = nullptr;
    TweenState* firstStep = nullptr;
    TweenState* lastStep = nullptr;
    TweenState* previous = nullptr;
    TweenState* next = nullptr;
    float startsAt = 0;  ///< seconds into its timeline

    bool IsOrphaned() const { return !target.IsAlive() || !owner.IsAlive(); }
    bool IsPlaying() const { return !ended && !IsOrphaned() && (!timeline || timeline->IsPlaying()); }
    /// Seconds of all its plays and its delay. What loops for ever counts as one play.
    float Length() const { return delay + duration * static_cast<float>(plays == kForever ? 1 : plays); }

    void ReadStart();
    /// Writes the value for `progress` 0..1 of one play.
    void Write(float progress);
};

}  // namespace spud
