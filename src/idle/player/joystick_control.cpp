/*
 * Walks the player by the stick. Each Update() moves the controller along the stick's direction as
 * the camera sees it, puts the height back, picks the animation and last notes whether the stick
 * is released, which the zones read. StopMovement() and StartMovement() switch this off and on.
 */
#include "idle/player/joystick_control.h"

#include "idle/player/character_animation.h"
#include "meta/tutorial_manager.h"
#include "platform/core/game_clock.h"
#include "platform/physics/character_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/floating_stick.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"
#include "shell/ui_manager.h"

namespace spud {
namespace {

FloatingStick& Stick() { return *Registry().floatingJoystick; }

}  // namespace

void JoystickControl::Created() {
    characterController = Owner().Get<CharacterController>();
    idleCharacterAnimation = Owner().Get<IdleCharacterAnimation>();
    UIManager::OnStart.Subscribe(*this, &JoystickControl::GameStarted);
}

void JoystickControl::Started() {
    height = Owner().Position().y;
    if (const auto hints = TutorialManager::Instance()) hints->OpenTutorial("DragAndMove", 4, 0);
}

void JoystickControl::Update() {
    if (!isMoveable) return;
    const Vec3 movement = Movement();
    const float deflection = glm::length(movement);
    // On the frame after the stick is let go the movement is zero, whose look rotation faces north.
    if (!isRelase) {
        Owner().SetRotation(
            RotateTowards(Owner().Rotation(), LookRotation(movement), rotSpeed * Time().Delta()));
    }
    characterController->Move(movement * MovementSpeed() * Time().Delta());
    // The controller may have climbed something it walked into; this puts the player back on its
    // starting height.
    ChangeY(Owner(), height);

    if (controlAnimationManuel) {
        // 0.5 lies under the default limit of 0.75, so this is a walk and not a run.
        idleCharacterAnimation->SetAnimation(false, 0.5f, walkingSpeedLimit);
    } else {
        idleCharacterAnimation->SetAnimation(isRelase, deflection, walkingSpeedLimit);
    }
    isRelase = !PlayerMoving();
}

Vec3 JoystickControl::Movement() const {
    // The camera's tilt is flattened away and only its heading counts: pushing the stick straight
    // up walks along the camera's forward direction.
    const float yaw = SignedAngle(kForward, Flattened(Registry().mainCamera->Owner().Forward()), kUp);
    return AngleAxis(yaw, kUp) * Vec3{Stick().Horizontal(), 0, Stick().Vertical()};
}

bool JoystickControl::PlayerMoving() const { return Stick().Horizontal() != 0 || Stick().Vertical() != 0; }

void JoystickControl::StopMovement() {
    Stick().Owner().SetActive(false);
    Stick().Stop();
    isMoveable = false;
    // Update() returns early from now on and would leave the old value standing, so the zones
    // would go on waiting for a release.
    isRelase = true;
    if (!isOnHoverboard) idleCharacterAnimation->Idle();
}

void JoystickControl::StartMovement() {
    Stick().Owner().SetActive(true);
    isMoveable = true;
}

}  // namespace spud
