#include "platform/render/view.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/sky.h"

namespace spud {
namespace {

constexpr float kCasterReach = 60;  // metres towards the sun from which a shadow still arrives
constexpr float kLowestSun = 0.1f;  // the sine of its height; a lower one would stretch shadows without end

/// The bounds, in the sun's axes and measured from the eye, of the part of `view` between two heights.
Bounds ReceiverBounds(const View& view, Quat toSun, float floor, float ceiling) {
    Bounds bounds;
    const float low = floor - view.position.y;
    const float high = ceiling - view.position.y;
    const auto includeEdge = [&](Vec3 a, Vec3 b) {
        if (a.y > b.y) std::swap(a, b);
        if (a.y > high || b.y < low) return;
        const auto at = [&](float height) { return glm::mix(a, b, (height - a.y) / (b.y - a.y)); };
        bounds.Include(toSun * (a.y < low ? at(low) : a));
        bounds.Include(toSun * (b.y > high ? at(high) : b));
    };
    const std::array<Vec3, 4> rays = view.CornerRays();
    for (size_t i = 0; i < rays.size(); ++i) {
        includeEdge(Vec3{0}, rays[i] * view.farthest);
        includeEdge(rays[i] * view.farthest, rays[(i + 1) % rays.size()] * view.farthest);
    }
    return bounds;
}

/// The map's width grows in steps, so that its texels stay put while the camera bobs or zooms a little.
float SteppedWidth(float metres) {
    constexpr float kStepsPerDoubling = 4;
    constexpr float kBorder = 1.06f;  // shadows fade out at the map's edge
    return std::exp2(std::ceil(std::log2(std::max(metres, 1.0f) * kBorder) * kStepsPerDoubling) /
                     kStepsPerDoubling);
}

}  // namespace

Mat4 View::WorldToClip() const {
    const Vec2 low = window.min * nearest;
    const Vec2 high = window.max * nearest;
    // GLM's own left-handed frustum shifts an off-centre window the wrong way, so mirror the other one.
    const Mat4 projection =
        glm::scale(glm::frustumRH_NO(low.x, high.x, low.y, high.y, nearest, farthest), {1, 1, -1});
    return projection * glm::translate(glm::mat4_cast(glm::inverse(rotation)), -position);
}

std::array<Vec3, 4> View::CornerRays() const {
    return {rotation * Vec3{window.min, 1}, rotation * Vec3{window.max.x, window.min.y, 1},
            rotation * Vec3{window.max, 1}, rotation * Vec3{window.min.x, window.max.y, 1}};
}

WorldBox::WorldBox(const Bounds& bounds, const Mat4& matrix)
    : center(matrix * Vec4{bounds.Center(), 1}), halfAxes(matrix) {
    for (int axis = 0; axis < 3; ++axis) halfAxes[axis] *= bounds.Size()[axis] / 2;
}

Frustum::Frustum(const Mat4& worldToClip) {
    const Mat4 rows = glm::transpose(worldToClip);
    for (int i = 0; i < 6; ++i) {
        const Vec4 plane = rows[3] + (i % 2 == 0 ? rows[i / 2] : -rows[i / 2]);
        planes[i] = plane / glm::length(Vec3{plane});
    }
}

bool Frustum::Touches(const WorldBox& box, Vec3 sweep) const {
    for (const Vec4& plane : planes) {
        const Vec3 normal{plane};
        const float inside = glm::dot(normal, box.center) + plane.w + box.Reach(normal);
        // Written this way round, a box that is not a number is outside.
        if (!(inside + std::max(0.0f, glm::dot(normal, sweep)) >= 0)) return false;
    }
    return true;
}

SunView::SunView(const View& view, const Sky& sky) : direction(sky.SunDirection()), floor(sky.shadowFloor) {
    View shaded = view;
    shaded.farthest = std::min(view.farthest, sky.shadowDistance);
    receivers = Frustum(shaded.WorldToClip());

    const Quat toSun = glm::inverse(Euler(sky.sunAngles));
    Bounds bounds = ReceiverBounds(shaded, toSun, sky.shadowFloor, sky.shadowCeiling);
    if (bounds.IsEmpty()) bounds = ReceiverBounds(shaded, toSun, -kInfinity, kInfinity);
    const float width = SteppedWidth(std::max(bounds.Size().x, bounds.Size().y));
    texelSize = width / kMapPixels;

    // Moving by whole texels keeps the shadows' edges from crawling.
    const Vec3 center = glm::round((toSun * view.position + bounds.Center()) / texelSize) * texelSize;
    const float depth = bounds.Size().z / 2 + kCasterReach;
    const Mat4 projection = glm::orthoLH_NO(-width / 2, width / 2, -width / 2, width / 2, -depth, depth);
    worldToClip = glm::translate(projection, -center) * glm::mat4_cast(toSun);
    map = Frustum(worldToClip);
}

bool SunView::Shows(const WorldBox& caster) const {
    const float drop = std::max(0.0f, caster.center.y + caster.Reach(kUp) - floor);
    const Vec3 sweep = direction * drop / std::max(-direction.y, kLowestSun);
    return receivers.Touches(caster, sweep) && map.Touches(caster);
}

}  // namespace spud
