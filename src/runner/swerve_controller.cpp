/*
 * Drives the body by setting its velocity in each physics step, while GManager says the run is on
 * and not paused.
 */
#include "runner/swerve_controller.h"

#include "platform/core/input.h"
#include "platform/physics/body.h"
#include "runner/run_manager.h"
#include "runner/swerve.h"
#include "shell/extension_methods.h"

namespace spud {

void SwerveController::Created() {
    rg = Owner().Get<Body>();
    // Kept before anything changes the speeds, so that SetFirstgSpeed can restore them.
    FirstSpeed = {spX, spY, spZ};
    Input().multiTouch = false;
}

void SwerveController::PhysicsStep() {
    const GManager& run = *GManager::Instance();
    if (run.isGamePaused) return SetZeroVelocity();
    if (!run.isGameStarted) return;

    // mX still holds the drag of the step before, as SwerveHan reads the new one only afterwards.
    rg->velocity = {mX * spX, 0, spZ};
    SwerveHan();
    if (useRot) TurnWithDrag(Owner(), mX);
    if (useClampX) ClampPos();
}

void SwerveController::SwerveHan() { mX = SidewaysDrag(); }

void SwerveController::ClampPos() {
    const float x = Owner().Position().x;
    if (x > clampX) ChangeX(Owner(), clampX);
    if (x < -clampX) ChangeX(Owner(), -clampX);
}

void SwerveController::SetZeroVelocity() { rg->velocity = Vec3{0}; }

void SwerveController::SetSpeeds(Vec3 speeds) {
    spX = speeds.x;
    spY = speeds.y;
    spZ = speeds.z;
}

}  // namespace spud
