#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class CharacterController;
class FloatingStick;
class IdleCharacterAnimation;

/// Walks the player with the stick, up on the screen being away from the camera.
class JoystickControl : public Component {
public:
    float movSpeed = 5;                   ///< metres a second at full deflection
    float rotSpeed = 720;                 ///< degrees a second
    float plusCharacterSpeed = 0;         ///< the model's bonus, metres a second
    float plusRVSpeed = 0;                ///< the hoverboard's bonus, metres a second
    float walkingSpeedLimit = 0.75f;      ///< the deflection, 0..1, from which the character runs
    bool controlAnimationManuel = false;  ///< shows a walk whatever the stick says
    bool isRelase = true;                 ///< the stick is released; the zones wait for this
    bool isMoveable = true;
    bool isOnHoverboard = false;

    void GameStarted() { SetEnabled(true); }
    void StopMovement();
    void StartMovement();
    float MovementSpeed() const { return movSpeed + plusCharacterSpeed + plusRVSpeed; }
    bool PlayerMoving() const;
    void ChangePlusCharecterSpeed(int speed) { plusCharacterSpeed = static_cast<float>(speed); }

private:
    void Created() override;
    void Started() override;
    void Update() override;
    /// The stick's deflection in the world.
    Vec3 Movement() const;

    Ref<CharacterController> characterController;
    Ref<IdleCharacterAnimation> idleCharacterAnimation;
    float height = 0;  ///< kept whatever the character walks into
};

}  // namespace spud
