/*
 * Shifts an object over the ground plane as the pointer drags, and turns another to match a
 * target.
 */
#include "runner/camera_movement.h"

#include "platform/core/game_clock.h"
#include "platform/core/input.h"
#include "platform/scene/object.h"

namespace spud {

void CameraMovement::Started() {
    centerLimits = Owner().LocalPosition();
    movementSpeed = 2;
}

void CameraMovement::Update() {
    const Pointer& pointer = Input().GetPointer();
    if (!pointer.held || pointer.delta == Vec2{0}) return;

    // The minus sign moves the object against the drag: 10 pixels to the right at speed 2 in a
    // 0.02 second frame lower x by 0.4.
    const Vec2 movement = -pointer.delta * movementSpeed * Time().Delta();
    const Vec3 here = Owner().LocalPosition();
    const float x = glm::clamp(here.x + movement.x, centerLimits.x + leftLimit, centerLimits.x + rightLimit);
    // Vertical dragging drives z, and the height stays as it is.
    const float z =
        glm::clamp(here.z + movement.y, centerLimits.z + backwardLimit, centerLimits.z + forwardLimit);
    Owner().SetLocalPosition({x, here.y, z});
}

void FollowRotation::Update() { Owner().SetEulerAngles(target->EulerAngles() - Vec3{0, 180, 0}); }

}  // namespace spud
