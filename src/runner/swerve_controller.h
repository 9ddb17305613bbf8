#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class Body;

/// Runs the head of the line forward, and sideways as far as the finger drags.
class SwerveController : public Component {
public:
    bool useRot = false;     ///< turn towards the drag
    bool useClampX = false;  ///< keep the world x within clampX of 0
    float clampX = 0;
    float spX = 0;  ///< side speed, in metres a second for each pixel dragged in one physics step
    float spY = 0;  ///< kept with the others; the body never moves up or down by itself
    float spZ = 0;  ///< forward speed, in metres a second
    float _moveSpeed = 0;
    Vec3 FirstSpeed{0};  ///< the three speeds as the scene set them

    void StopPotatoes() { SetSpeeds(Vec3{0}); }
    void SetFirstgSpeed() { SetSpeeds(FirstSpeed); }
    void SetZeroVelocity();
    /// The swerve amount: the drag read in the last step.
    float SwerveAou() const { return mX; }

private:
    void Created() override;
    void PhysicsStep() override;
    void SetSpeeds(Vec3 speeds);
    void SwerveHan();  ///< "swerve handler": reads the drag
    void ClampPos();

    Ref<Body> rg;
    float mX = 0;
};

}  // namespace spud
