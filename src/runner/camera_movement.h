#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Pans its object against the finger, within limits round where it started.
class CameraMovement : public Component {
public:
    float movementSpeed = 2;  ///< metres a second for each pixel dragged in a frame; 2 again when it starts
    // Metres from the start.
    float rightLimit = 3;
    float leftLimit = -2;
    float forwardLimit = 3;
    float backwardLimit = -3;

private:
    void Started() override;
    void Update() override;

    Vec3 centerLimits{0};
};

/// Copies the target's rotation, turned half a circle about the vertical axis.
class FollowRotation : public Component {
public:
    Ref<Object> target;

private:
    void Update() override;
};

}  // namespace spud
