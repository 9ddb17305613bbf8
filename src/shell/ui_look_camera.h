#pragma once

#include "platform/scene/component.h"

namespace spud {

/// Turns a world canvas to face the camera, once.
class UILookCameraWithoutUpdate : public Component {
private:
    void Created() override;
};

/// Keeps a world canvas facing the camera.
class UILookCamera : public Component {
private:
    void Created() override;
    /// Late, so that a bubble does not swing along for a frame when its owner turns.
    void LateUpdate() override;

    Ref<Object> camera;
};

}  // namespace spud
