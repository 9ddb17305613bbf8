/*
 * Works out one property's value and writes it to the object. Each kind of value travels as a
 * Vec4, so one fade serves position, rotation and scale. Follow stores the new track and the value
 * shown last; Update then samples the track or the rest value, mixes in the stored value while the
 * fade lasts, and hands the result to Write.
 */
#include "platform/animation/animated_property.h"

#include "platform/scene/object.h"

namespace spud {
namespace {

using Property = Track::Property;

Vec4 Packed(Quat q) { return {q.x, q.y, q.z, q.w}; }
Quat Unpacked(Vec4 v) { return {v.w, v.x, v.y, v.z}; }

Vec4 Read(const Object& object, Property property) {
    switch (property) {
        case Property::Position:
            return {object.LocalPosition(), 0};
        case Property::Rotation:
            return Packed(object.LocalRotation());
        case Property::Scale:
            return {object.LocalScale(), 0};
        case Property::Shown:
            break;
    }
    return Vec4{object.IsActiveSelf() ? 1.0f : 0.0f};
}

}  // namespace

AnimatedProperty::AnimatedProperty(Ref<Object> object, Property property) : object(object), property(property) {
    if (object) rest = shown = Read(*object, property);
}

void AnimatedProperty::Follow(const Track* newTrack, float fadeSeconds) {
    track = newTrack;
    // Forces a write at the next Update, even at an unchanged phase or when going back to the rest
    // value.
    settled = false;
    fadeFrom = shown;
    // Shown is on or off and can't be mixed, so it switches at once.
    fadeLeft = fadeLength = property == Property::Shown ? 0 : fadeSeconds;
}

void AnimatedProperty::Update(float phase, float deltaTime) {
    if ((settled && (!track || phase == shownPhase)) || !object) return;
    Vec4 value = Wanted(phase);
    fadeLeft -= deltaTime;
    settled = fadeLeft <= 0;
    if (!settled) {
        // A rotation and its negative are the same; the nearer of the two is the short way round.
        if (property == Property::Rotation && glm::dot(fadeFrom, value) < 0) value = -value;
        // With a fade of 0.15 s and 0.1 s left, smoothstep gives 0.74, so 74% of the old value is
        // still in.
        value = glm::mix(value, fadeFrom, glm::smoothstep(0.0f, fadeLength, fadeLeft));
    }
    shownPhase = phase;
    Write(value);
}

Vec4 AnimatedProperty::Wanted(float phase) const {
    if (!track) return rest;
    switch (property) {
        case Property::Position:
            // Tracks are relative to the rest value, so an axis without keys must read 0 here and
            // 1 for a scale.
            return rest + Vec4{track->VectorAt(phase, 0), 0};
        case Property::Rotation:
            return Packed(Unpacked(rest) * track->RotationAt(phase));
        case Property::Scale:
            return rest * Vec4{track->VectorAt(phase, 1), 0};
        case Property::Shown:
            break;
    }
    return Vec4{track->axes[0].HeldAt(phase)};
}

void AnimatedProperty::Write(Vec4 value) {
    shown = value;
    switch (property) {
        case Property::Position:
            return object->SetLocalPosition(Vec3(value));
        case Property::Rotation:
            return object->SetLocalRotation(Unpacked(value));
        case Property::Scale:
            return object->SetLocalScale(Vec3(value));
        case Property::Shown:
            return object->SetActive(value.x > 0.5f);
    }
}

}  // namespace spud
