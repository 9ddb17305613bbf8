/*
 * Converts between screen points and an object's own plane, with a ray or projection from the main
 * camera for world canvases. On a screen canvas world units are screen pixels, so the ray simply
 * runs straight forward from the point.
 */
#include "platform/ui/projection.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/canvas.h"

namespace spud {

bool IsOnWorldCanvas(const Object& object) {
    const Ref<Canvas> canvas = object.GetInParent<Canvas>();
    return canvas && canvas->RootSpace() != CanvasSpace::Screen;
}

std::optional<Vec2> ScreenToLocal(const Object& object, Vec2 screenPoint) {
    const bool inWorld = IsOnWorldCanvas(object);
    if (inWorld && !Camera::Main()) return {};
    const Ray ray = inWorld ? Camera::Main()->ScreenToRay(screenPoint) : Ray{{screenPoint, 0}, kForward};

    // Solves position + x * right + y * up = origin + z * direction.
    const Mat4& pose = object.WorldMatrix();
    const glm::mat3 axes{Vec3(pose[0]), Vec3(pose[1]), -ray.direction};
    // Close to zero when the ray runs along the plane or a scale is nil, where no single point
    // solves the equation.
    if (std::abs(glm::determinant(axes)) < 1e-12f) return {};
    const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(pose[3]));
    if (inWorld && solution.z <= 0) return {};
    return Vec2(solution);
}

Rect ScreenBoxOf(const Object& object, Rect localRect) {
    const bool inWorld = IsOnWorldCanvas(object);
    if (inWorld && !Camera::Main()) return {};
    Bounds box;
    for (const Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
        const Vec3 point = object.ToWorld({localRect.min + localRect.Size() * corner, 0});
        box.Include(inWorld ? Camera::Main()->WorldToScreen(point) : point);
    }
    // The smallest z is that of the nearest corner, so one corner behind the camera empties the
    // whole box.
    return inWorld && box.min.z <= 0 ? Rect{} : Rect{Vec2(box.min), Vec2(box.max)};
}

}  // namespace spud
