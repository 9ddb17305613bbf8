#pragma once

#include <array>

#include "platform/core/math.h"

namespace spud {

class Sky;

/// What an eye takes in.
struct View {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Rect window{{-1, -1}, {1, 1}};  ///< what is seen of the plane one metre ahead
    float nearest = 0.3f;           ///< metres
    float farthest = 100;

    Mat4 WorldToClip() const;
    /// The ways to the window's corners, one metre deep, going round.
    std::array<Vec3, 4> CornerRays() const;
};

/// A mesh's bounds, turned and scaled into the world.
struct WorldBox {
    WorldBox(const Bounds& bounds, const Mat4& matrix);

    /// How far the box reaches from its centre along a unit vector.
    float Reach(Vec3 direction) const {
        const Vec3 along = glm::abs(direction * halfAxes);
        return along.x + along.y + along.z;
    }

    Vec3 center;
    glm::mat3 halfAxes;
};

/// The space that a matrix shows. Its tests may answer yes for a box just outside an edge, but never no
/// wrongly.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// Whether the box is inside at any point of a straight move by `sweep`.
    bool Touches(const WorldBox& box, Vec3 sweep = Vec3{0}) const;

private:
    std::array<Vec4, 6> planes{};  ///< facing inwards
};

/// The sun's view of the part of the world in which a View shows shadows.
class SunView {
public:
    static constexpr int kMapPixels = 2048;

    SunView(const View& view, const Sky& sky);

    const Mat4& WorldToClip() const { return worldToClip; }
    /// The width of one pixel of the shadow map, in metres.
    float TexelSize() const { return texelSize; }
    /// Whether the box's shadow may fall into the view.
    bool Shows(const WorldBox& caster) const;

private:
    Vec3 direction;
    float floor;
    Frustum receivers;
    Frustum map;
    Mat4 worldToClip{1};
    float texelSize = 0;
};

}  // namespace spud
