/*
 * Turns objects along the main camera's forward direction, not towards its position, so canvases
 * in different places stay parallel to each other.
 */
#include "shell/ui_look_camera.h"

#include "platform/render/camera.h"
#include "platform/scene/object.h"

namespace spud {

void UILookCameraWithoutUpdate::Created() {
    Owner().SetRotation(LookRotation(Camera::Main()->Owner().Forward()));
}

void UILookCamera::Created() { camera = Camera::Main()->Owner(); }

void UILookCamera::LateUpdate() { Owner().SetRotation(LookRotation(camera->Forward())); }

}  // namespace spud
