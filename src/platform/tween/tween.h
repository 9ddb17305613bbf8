#pragma once

#include <functional>

#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/tween/ease.h"

namespace spud {

class Object;
struct TweenState;

enum class Loop { Restart, Yoyo };
inline constexpr int kForever = -1;

/// A handle to a running tween: copy it, drop it, or keep it to kill the tween later. Making a tween starts
/// it; its start value is read at its first step. It runs on inactive objects and dies without completing
/// when its target or owner is destroyed. Of two tweens on one value the later started writes last.
///
///     Tween::MoveY(potato, 0, 0.3f).SetEase(Ease::Linear).OnComplete([this] { Rise(); });
class Tween {
public:
    Tween() = default;

    static Tween Move(Object& target, Vec3 to, float seconds);
    static Tween MoveX(Object& target, float to, float seconds);
    static Tween MoveY(Object& target, float to, float seconds);
    static Tween MoveZ(Object& target, float to, float seconds);
    static Tween LocalMove(Object& target, Vec3 to, float seconds);
    static Tween LocalMoveX(Object& target, float to, float seconds);
    static Tween LocalMoveY(Object& target, float to, float seconds);
    static Tween LocalMoveZ(Object& target, float to, float seconds);
    /// A straight move plus `jumps` arcs, each `power` high.
    static Tween Jump(Object& target, Vec3 to, float power, int jumps, float seconds);
    static Tween LocalJump(Object& target, Vec3 to, float power, int jumps, float seconds);
    static Tween Scale(Object& target, Vec3 to, float seconds);
    static Tween Scale(Object& target, float to, float seconds);
    static Tween ScaleY(Object& target, float to, float seconds);
    /// To these angles, by the shortest way.
    static Tween Rotate(Object& target, Vec3 degrees, float seconds);
    static Tween LocalRotate(Object& target, Vec3 degrees, float seconds);
    /// Adds these angles, which may be 360 and more.
    static Tween LocalRotateBy(Object& target, Vec3 degrees, float seconds);
    /// Shakes by up to `degrees` about each axis, dying down, and ends at the rotation it began with.
    static Tween ShakeRotation(Object& target, Vec3 degrees, float seconds, int shakesPerSecond = 10);
    /// Any number, through a getter (read once) and a setter.
    static Tween Value(const Trackable& target, std::function<float()> get, std::function<void(float)> set,
                       float to, float seconds);
    /// An empty timeline; fill it with Append and its like before the frame's tweens run.
    static Tween Timeline(const Trackable& target);

    /// The default is OutQuad.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Plays `count` times in all, or kForever.
    Tween SetLoops(int count, Loop kind = Loop::Restart) const;
    Tween SetId(int id) const;
    /// A second thing whose destruction ends the tween. Needed when a callback captures something that the
    /// target may outlive.
    Tween SetOwner(const Trackable& owner) const;
    /// Rounds what a move writes to whole numbers.
    Tween SetSnapping() const;
    Tween UseUnscaledTime() const;
    Tween OnStep(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Runs when the tween is killed before completing, provided that its owner (or else its target) lives.
    Tween OnKill(std::function<void()> callback) const;

    // Timelines only. The timeline takes the step over: it plays, loops and dies with the timeline.
    Tween Append(Tween step) const;
    /// Plays `step` beside the one appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCall(std::function<void()> callback) const;

    bool IsPlaying() const;
    /// Stops it where it is, without completing. Harmless on one that has ended.
    void Kill() const;
    static void KillAllOn(const Trackable& target);
    static void KillAllWithId(int id);
    static void KillAll();
    /// How many are playing.
    static int Count();

private:
    explicit Tween(const TweenState& state);

    /// Null once the tween has ended.
    TweenState* Find() const;
    template <class Change>
    Tween Edit(Change change) const;

    uint32_t index = 0;
    uint64_t generation = 0;
};

}  // namespace spud
