/*
 * Builds tweens and changes them through small handles. The factories start a state in the
 * TweenSystem, fill in its goal and return a handle made of the state's index and generation. The
 * chained setters look the state up again through Edit and do nothing once it is gone. Timelines
 * are states too, and take over other tweens as steps, each with a start time.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/scene/object.h"
#include "platform/tween/tween_system.h"

namespace spud {
namespace {

using Kind = TweenState::Kind;
enum class Space { World, Local };

// The factories, the static kills and Count go straight through here and need a running system.
// Only Tween::Find asks first whether there is one.
TweenSystem& Tweens() { return TweenSystem::Current(); }

// Common start of the tweens that act on an Object. `axis` is 0, 1 or 2 for x, y or z, and by
// default the tween covers all of them.
TweenState& Start(Kind kind, Space space, Object& target, Vec3 to, float seconds,
                  int8_t axis = TweenState::kAllAxes) {
    TweenState& state = Tweens().Start(kind, target.GetHandle(), seconds);
    state.object = &target;
    state.local = space == Space::Local;
    state.to = to;
    state.axis = axis;
    return state;
}

TweenState& StartJump(Space space, Object& target, Vec3 to, float power, int jumps, float seconds) {
    TweenState& state = Start(Kind::Jump, space, target, to, seconds);
    state.power = power;
    // Zero or negative jumps count as one.
    state.beats = std::max(jumps, 1);
    return state;
}

}  // namespace

// Keeps no pointer to the state, so each use has to look it up again.
Tween::Tween(const TweenState& state) : index(state.index), generation(state.generation) {}

// The check for a system lets a handle outlive it: the tween then merely counts as gone.
TweenState* Tween::Find() const { return TweenSystem::Exists() ? Tweens().Find(index, generation) : nullptr; }

// Runs `change` on the live state, or skips it. Either way the same handle comes back, so a chain
// of setters works on a finished tween without effect.
template <class Change>
Tween Tween::Edit(Change change) const {
    if (TweenState* state = Find()) change(*state);
    return *this;
}

Tween Tween::Move(Object& target, Vec3 to, float seconds) {
    return Tween(Start(Kind::Move, Space::World, target, to, seconds));
}

Tween Tween::MoveX(Object& target, float to, float seconds) {
    // Vec3{to} puts the number in all three components, so the goal is in place whichever axis is
    // chosen.
    return Tween(Start(Kind::Move, Space::World, target, Vec3{to}, seconds, 0));
}

Tween Tween::MoveY(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Move, Space::World, target, Vec3{to}, seconds, 1));
}

Tween Tween::MoveZ(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Move, Space::World, target, Vec3{to}, seconds, 2));
}

Tween Tween::LocalMove(Object& target, Vec3 to, float seconds) {
    return Tween(Start(Kind::Move, Space::Local, target, to, seconds));
}

Tween Tween::LocalMoveX(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Move, Space::Local, target, Vec3{to}, seconds, 0));
}

Tween Tween::LocalMoveY(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Move, Space::Local, target, Vec3{to}, seconds, 1));
}

Tween Tween::LocalMoveZ(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Move, Space::Local, target, Vec3{to}, seconds, 2));
}

Tween Tween::Jump(Object& target, Vec3 to, float power, int jumps, float seconds) {
    return Tween(StartJump(Space::World, target, to, power, jumps, seconds));
}

Tween Tween::LocalJump(Object& target, Vec3 to, float power, int jumps, float seconds) {
    return Tween(StartJump(Space::Local, target, to, power, jumps, seconds));
}

Tween Tween::Scale(Object& target, Vec3 to, float seconds) {
    // Scale is always started as local; there is no world variant among these factories.
    return Tween(Start(Kind::Scale, Space::Local, target, to, seconds));
}

Tween Tween::Scale(Object& target, float to, float seconds) { return Scale(target, Vec3{to}, seconds); }

Tween Tween::ScaleY(Object& target, float to, float seconds) {
    return Tween(Start(Kind::Scale, Space::Local, target, Vec3{to}, seconds, 1));
}

Tween Tween::Rotate(Object& target, Vec3 degrees, float seconds) {
    return Tween(Start(Kind::Rotate, Space::World, target, degrees, seconds));
}

Tween Tween::LocalRotate(Object& target, Vec3 degrees, float seconds) {
    return Tween(Start(Kind::Rotate, Space::Local, target, degrees, seconds));
}

Tween Tween::LocalRotateBy(Object& target, Vec3 degrees, float seconds) {
    return Tween(Start(Kind::RotateBy, Space::Local, target, degrees, seconds));
}

Tween Tween::ShakeRotation(Object& target, Vec3 degrees, float seconds, int shakesPerSecond) {
    TweenState& state = Start(Kind::Shake, Space::Local, target, degrees, seconds);
    // The field that holds the number of jumps for a jump holds a rate here, and it is passed on
    // as given.
    state.beats = shakesPerSecond;
    return Tween(state);
}

// The target only lends its handle, by which KillAllOn finds the tween. The value itself passes
// through `get` and `set`, and the goal sits in the x component alone.
Tween Tween::Value(const Trackable& target, std::function<float()> get, std::function<void(float)> set,
                   float to, float seconds) {
    TweenState& state = Tweens().Start(Kind::Value, target.GetHandle(), seconds);
    state.get = std::move(get);
    state.set = std::move(set);
    state.to.x = to;
    return Tween(state);
}

Tween Tween::Timeline(const Trackable& target) {
    // Starts with no length, since its steps are added later. Linear hands progress through
    // unchanged, so the timeline puts no easing of its own on top of that of its steps.
    return Tween(Tweens().Start(Kind::Timeline, target.GetHandle(), 0)).SetEase(Ease::Linear);
}

Tween Tween::SetEase(Ease ease) const {
    return Edit([&](TweenState& state) { state.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    // Negative delays and NaN both become 0.
    return Edit([&](TweenState& state) { state.delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int count, Loop kind) const {
    return Edit([&](TweenState& state) {
        // A count of -1 means forever, and 0 still plays once.
        state.plays = count < 0 ? kForever : std::max(count, 1);
        state.loop = kind;
    });
}

Tween Tween::SetId(int id) const {
    return Edit([&](TweenState& state) {
        state.id = id;
        // A separate flag, so that 0 and negative numbers work as ids and KillAllWithId(0) spares
        // tweens that were never given one.
        state.hasId = true;
    });
}

Tween Tween::SetOwner(const Trackable& owner) const {
    // The owner is kept apart from the target: KillAllOn compares only the target.
    return Edit([&](TweenState& state) { state.owner = owner.GetHandle(); });
}

Tween Tween::SetSnapping() const {
    return Edit([&](TweenState& state) { state.snapping = true; });
}

Tween Tween::UseUnscaledTime() const {
    return Edit([&](TweenState& state) { state.unscaled = true; });
}

Tween Tween::OnStep(std::function<void()> callback) const {
    // Replaces the callback set before, as do OnComplete and OnKill; a tween holds one of each.
    return Edit([&](TweenState& state) { state.onStep = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return Edit([&](TweenState& state) { state.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return Edit([&](TweenState& state) { state.onKill = std::move(callback); });
}

Tween Tween::Append(Tween step) const {
    return Edit([&](TweenState& state) {
        // The step starts where the timeline ends at this moment, so the order of the calls is the
        // order of play. A step that is already gone is left out.
        if (TweenState* added = step.Find()) Tweens().Adopt(state, *added, state.duration);
    });
}

Tween Tween::Join(Tween step) const {
    return Edit([&](TweenState& state) {
        // Starts together with the step added last, not at the end. If that one starts at 0.5 s,
        // so does this; in an empty timeline it starts at 0.
        const float startsAt = state.lastStep ? state.lastStep->startsAt : 0;
        if (TweenState* added = step.Find()) Tweens().Adopt(state, *added, startsAt);
    });
}

Tween Tween::AppendInterval(float seconds) const {
    // The gap is a step of its own that does nothing but last. It takes the timeline's target, so
    // KillAllOn matches it too.
    return Edit([&](TweenState& state) { Append(Tween(Tweens().Start(Kind::Pause, state.target, seconds))); });
}

Tween Tween::AppendCall(std::function<void()> callback) const {
    // The call is the completion of a pause with no length. Creating the pause inside Edit means
    // that a timeline which is gone leaves no stray pause behind to run the callback.
    return Edit([&](TweenState& state) {
        Append(Tween(Tweens().Start(Kind::Pause, state.target, 0)).OnComplete(std::move(callback)));
    });
}

bool Tween::IsPlaying() const { return Find() != nullptr; }

// Killing twice does nothing the second time, because Edit no longer finds the state.
void Tween::Kill() const { Edit(TweenSystem::Kill); }

void Tween::KillAllOn(const Trackable& target) {
    // Compares handles taken by value, so the search never touches the target itself. Timelines
    // match as well, by the target they were made with.
    Tweens().KillIf([handle = target.GetHandle()](const TweenState& state) { return state.target == handle; });
}

void Tween::KillAllWithId(int id) {
    Tweens().KillIf([id](const TweenState& state) { return state.hasId && state.id == id; });
}

void Tween::KillAll() {
    Tweens().KillIf([](const TweenState&) { return true; });
}

int Tween::Count() { return Tweens().Count(); }

}  // namespace spud
