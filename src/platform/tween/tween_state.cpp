/*
 * Reads the value that a tween starts from and writes the one that belongs to a given point of a
 * play. ReadStart has to run before the first Write, which blends from the start it stored. Write
 * eases the progress and passes the result to a helper that sets it on the object in local or
 * world space, or to the tween's own setter.
 */
#include "platform/tween/tween_state.h"

#include <cmath>

#include "platform/scene/object.h"

namespace spud {
namespace {

using Kind = TweenState::Kind;

/// Exactly `to` at 1, which `from + (to - from) * t` is not.
Vec3 Between(const TweenState& tween, float t) { return tween.from * (1 - t) + tween.to * t; }

Vec3 PositionOf(const TweenState& tween) {
    return tween.local ? tween.object->LocalPosition() : tween.object->Position();
}

Vec3 WithAxisOf(Vec3 current, Vec3 wanted, int axis) {
    current[axis] = wanted[axis];
    return current;
}

void WritePosition(const TweenState& tween, Vec3 position) {
    if (tween.snapping) position = glm::round(position);
    // The other two axes are read afresh at each write, and after the rounding, so a MoveX and a
    // MoveZ can share an object and neither rounds the other's axis.
    if (tween.axis != TweenState::kAllAxes) position = WithAxisOf(PositionOf(tween), position, tween.axis);
    tween.local ? tween.object->SetLocalPosition(position) : tween.object->SetPosition(position);
}

void WriteScale(const TweenState& tween, Vec3 scale) {
    if (tween.axis != TweenState::kAllAxes) scale = WithAxisOf(tween.object->LocalScale(), scale, tween.axis);
    tween.object->SetLocalScale(scale);
}

void WriteRotation(const TweenState& tween, Quat rotation) {
    tween.local ? tween.object->SetLocalRotation(rotation) : tween.object->SetRotation(rotation);
}

/// The arcs follow plain time whatever the ease, as a thrown thing does.
float ArcHeight(const TweenState& tween, float progress) {
    // With 2 jumps, progress 0.25 gives along = 0.5 and a height of power * 4 * 0.25, the full
    // power. At progress 0.5 and 1 along is 0, so each arc lands on the straight line.
    const float along = glm::fract(progress * static_cast<float>(tween.beats));
    return tween.power * 4 * along * (1 - along);
}

/// Each axis swings at a rate of its own, and each object differently, without drawing on the game's dice.
Vec3 ShakeAngles(const TweenState& tween, float progress) {
    const float swings = progress * tween.duration * static_cast<float>(tween.beats);
    const Vec3 rates =
        1.0f + 0.3f * glm::sin(Vec3{1.7f, 2.9f, 4.3f} * static_cast<float>(tween.object->Id() % 64 + 1));
    // The sine is 0 at progress 0 and the last factor is 0 at progress 1, so neither end of the
    // shake jumps.
    return tween.to * glm::sin(rates * swings * kPi) * (1 - progress);
}

}  // namespace

void TweenState::ReadStart() {
    begun = true;
    switch (kind) {
        case Kind::Move:
        case Kind::Jump:
            from = PositionOf(*this);
            break;
        case Kind::Scale:
            from = object->LocalScale();
            break;
        case Kind::Rotate:
        case Kind::Shake:
            fromRotation = local ? object->LocalRotation() : object->Rotation();
            break;
        case Kind::RotateBy:
            from = object->LocalEulerAngles();
            break;
        case Kind::Value:
            Guarded([this] { from.x = get(); });
            break;
        case Kind::Pause:
        case Kind::Timeline:
            break;
    }
}

void TweenState::Write(float progress) {
    const float t = Eased(ease, progress);
    switch (kind) {
        case Kind::Move:
            return WritePosition(*this, Between(*this, t));
        case Kind::Jump:
            return WritePosition(*this, Between(*this, t) + kUp * ArcHeight(*this, progress));
        case Kind::Scale:
            return WriteScale(*this, Between(*this, t));
        case Kind::Rotate:
            return WriteRotation(*this, glm::slerp(fromRotation, Euler(to), t));
        case Kind::RotateBy:
            // The angles are added up before they become a rotation, so a turn by 360 passes
            // through 180 on its way; a slerp between equal rotations would stay still.
            return WriteRotation(*this, Euler(from + to * t));
        case Kind::Shake:
            return WriteRotation(*this, fromRotation * Euler(ShakeAngles(*this, progress)));
        case Kind::Value:
            return Guarded([&] { set(Between(*this, t).x); });
        case Kind::Pause:
        case Kind::Timeline:
            return;
    }
}

}  // namespace spud
