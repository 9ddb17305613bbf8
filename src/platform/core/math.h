#pragma once

// Space is left-handed: x right, y up, z forward. Angles are degrees.
// GLM leaves a vector uninitialised, so give every field and variable a value.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>

namespace spud {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};
inline const Quat kNoRotation{1, 0, 0, 0};

/// A rectangle by its lower left and upper right corner.
struct Rect {
    Vec2 min{0, 0};
    Vec2 max{0, 0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box; empty until a point is included.
struct Bounds {
    Vec3 min{kInfinity};
    Vec3 max{-kInfinity};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Size() const { return max - min; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
};

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }

/// The unit vector along `v`, or zero when `v` has no direction.
Vec3 Normalized(Vec3 v);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// Runs from 0 up to `length` and back as `value` grows.
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxDelta);
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance);

/// One step of critically damped smoothing, which never overshoots. `velocity` carries over between steps.
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// The rotation that turns about z, then x, then y.
Quat Euler(Vec3 degrees);
inline Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
/// The inverse of Euler, each angle in [0, 360).
Vec3 EulerAnglesOf(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that takes +z to `forward`; the identity for a zero vector.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
float AngleBetween(Quat a, Quat b);
/// Both interpolations take the short way round and clamp `t` to 0..1.
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
/// The angle from one direction to another, negative when it turns against `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// The matrix that scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace spud
