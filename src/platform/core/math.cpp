/*
 * Scalar, vector and rotation helpers on top of GLM. The angle functions reduce their input with
 * Repeat, and the ones that move step by step return the target itself once it is within reach, so
 * callers may compare for equality. Inputs without a direction are caught before a division could
 * turn them into NaN.
 */
#include "platform/core/math.h"

#include <algorithm>
#include <cmath>

namespace spud {
namespace {

constexpr float kMinSmoothTime = 0.0001f;

/// Rounding leaves a zero angle just below 0, which must not read back as 359.9999.
float WrapDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-4 ? 0.0f : Repeat(static_cast<float>(degrees), 360.0f);
}

}  // namespace

Vec3 Normalized(Vec3 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : Vec3{0};
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // A tiny negative value can round up to length itself: -1e-9 with length 360 gives 360, which
    // is outside the range and becomes 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0.0f;
}

// With length 5, a value of 7 is 2 past the turning point and gives 3.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    const float delta = Repeat(to - from, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is 20 and
    // stays.
    return delta > 180.0f ? delta - 360.0f : delta;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) return target;
    return current + std::copysign(maxDelta, target - current);
}

Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
    const float distance = glm::distance(current, target);
    // The test for 0 guards the division below when maxDistance is negative.
    if (distance <= maxDistance || distance == 0) return target;
    return current + (target - current) * (maxDistance / distance);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    if (deltaTime <= 0) return current;
    smoothTime = std::max(smoothTime, kMinSmoothTime);
    // A distant target is replaced by a nearer goal, which limits the pull of the spring.
    const Vec3 goal = MoveTowards(current, target, maxSpeed * smoothTime);

    // The exact solution of the spring, so that the path does not depend on the frame rate.
    const float omega = 2.0f / smoothTime;
    const float decay = std::exp(-omega * deltaTime);
    const Vec3 offset = current - goal;
    const Vec3 drift = velocity + omega * offset;
    const Vec3 next = goal + (offset + drift * deltaTime) * decay;
    velocity = (velocity - omega * deltaTime * drift) * decay;

    // True once next has reached or passed the target as seen from current. It also holds when
    // current equals target, so leftover velocity is dropped there too.
    if (glm::dot(target - current, next - target) >= 0) {
        velocity = Vec3{0};
        return target;
    }
    return next;
}

Quat AngleAxis(float degrees, Vec3 axis) { return glm::angleAxis(glm::radians(degrees), Normalized(axis)); }

Quat Euler(Vec3 degrees) {
    const Vec3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vec3 EulerAnglesOf(Quat rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = -m[2][1];
    // Never negative, so pitch lies between -90 and 90 before wrapping; -30 is reported as 330.
    const double cosPitch = std::hypot(m[2][0], m[2][2]);
    const float pitch = WrapDegrees(std::atan2(sinPitch, cosPitch));
    // Looking straight up or down, yaw and roll are one turn: report all of it as yaw.
    if (cosPitch < 1e-4) return {pitch, WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3{0}) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // The cross product vanishes when up is parallel to forward. Any x at right angles to z will
    // do then, and the second choice serves when z is too close to kRight.
    if (x == Vec3{0})
        x = std::abs(z.x) < 0.9f ? glm::normalize(kRight - z * z.x) : glm::normalize(glm::cross(kUp, z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

float AngleBetween(Quat a, Quat b) {
    const Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation, so the sign of w is dropped to get the
    // shorter turn, 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3{turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    return glm::normalize(from * (1 - t) + (glm::dot(from, to) < 0 ? -to : to) * t);
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = AngleBetween(from, to);
    // At 90 degrees apart and maxDegrees 30, this goes a third of the way.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    const Vec3 normal = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(axis, normal) < 0 ? -angle : angle;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0},
            Vec4{position, 1}};
}

}  // namespace spud
