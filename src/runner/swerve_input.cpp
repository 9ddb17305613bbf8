/*
 * Steers a runner once a frame from the finger's drag, either through its character controller or
 * by sliding it across a path. Update reads the drag first, because moving and turning both use
 * it, and clamps after the move so that the frame ends within bounds. Fall comes last and sets the
 * vertical speed for the next frame's Move.
 */
#include "runner/swerve_input.h"

#include "meta/tutorial_manager.h"
#include "platform/core/game_clock.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/world.h"
#include "runner/swerve.h"
#include "shell/extension_methods.h"
#include "shell/ui_manager.h"

namespace spud {
namespace {

constexpr float kHintTime = 4;           // seconds
constexpr float kPathSmoothTime = 0.3f;  // seconds

}  // namespace

void SwerveInput::Created() {
    characterController = Owner().Get<CharacterController>();
    UIManager::OnStart.Subscribe(*this, &SwerveInput::GameStarted);
}

void SwerveInput::Started() {
    if (const auto hints = TutorialManager::Instance()) hints->OpenTutorial("Swerve", kHintTime, 0);
}

void SwerveInput::GameStarted() {
    if (const auto first = FindByType<SwerveInput>()) first->SetEnabled(true);
}

void SwerveInput::Update() {
    SwerveHandler();
    Move();
    if (isRotate) TurnWithDrag(Owner(), moveInX);
    if (isClampX) Clamp();
    if (applyGravity) Fall();
}

void SwerveInput::SwerveHandler() { moveInX = SidewaysDrag(); }

void SwerveInput::Move() {
    // Uses the fixed step rather than the frame time: the drag is already a distance for this
    // frame, so scaling it by the frame's length would make the same swipe count differently at
    // other frame rates.
    const float sideways = moveInX * speedInXAxis * kPhysicsStep;
    const float delta = Time().Delta();
    if (!isPathFollower)
        return characterController->Move({sideways, verticalSpeed * delta, speedInZAxis * delta});

    const Vec3 here = Owner().LocalPosition();
    // Only part of the way is covered in a frame, and velocity carries the motion over to the
    // next.
    Owner().SetLocalPosition(
        SmoothDamp(here, here + kUp * sideways, velocity, kPathSmoothTime, kInfinity, delta));
}

void SwerveInput::Clamp() {
    const auto bounded = [this](float value) {
        // The boundary must not be negative, or the lower limit would exceed the upper one.
        return glm::clamp(value, -clampingBoundaryInX, clampingBoundaryInX);
    };
    if (isPathFollower) {
        const Vec3 here = Owner().LocalPosition();
        Owner().SetLocalPosition({here.x, bounded(here.y), here.z});
    } else {
        ChangeX(Owner(), bounded(Owner().Position().x));
    }
}

void SwerveInput::Fall() {
    verticalSpeed = characterController->IsGrounded() ? speedInYAxis : verticalSpeed - gravity * kPhysicsStep;
}

}  // namespace spud
