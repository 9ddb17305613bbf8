#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class CharacterController;

/// Steering for a runner that has a character controller, or that rides a path. It may stand disabled until
/// UIManager starts the level.
class SwerveInput : public Component {
public:
    bool isRotate = false;  ///< turn towards the drag
    bool isClampX = false;  ///< stay within clampingBoundaryInX of the middle
    float clampingBoundaryInX = 0;
    float speedInXAxis = 0;  ///< each pixel dragged moves it this many metres, times the physics step
    float speedInYAxis = 0;  ///< metres a second while on the ground; below 0 keeps it there
    float speedInZAxis = 0;  ///< metres a second
    bool applyGravity = false;
    float gravity = 9.8f;
    float verticalSpeed = 0;
    /// Its parent is carried along a path, across which the local y axis lies.
    bool isPathFollower = false;

    /// The drag read in the last frame, in reference pixels.
    float SwerveAmount() const { return moveInX; }
    /// Enables the first SwerveInput of the scene.
    void GameStarted();

private:
    void Created() override;
    void Started() override;
    void Update() override;
    void SwerveHandler();
    void Move();
    void Clamp();
    void Fall();

    Ref<CharacterController> characterController;
    float moveInX = 0;
    Vec3 velocity{0};  ///< of the path follower's smoothing
};

}  // namespace spud
