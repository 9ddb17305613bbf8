#pragma once

#include "platform/physics/collider.h"

namespace spud {

/// Makes the colliders at and below its object movers, and leaves the moving to rules and tweens.
class KinematicBody : public Component, public Mover {
protected:
    void Created() override;
    void Destroyed() override;
};

/// Moves by its velocity in each physics step, without gravity. Its solid colliders slide along other solid
/// ones; with triggers alone it passes through everything. Put a second, solid collider on a child, or the
/// object hears of each trigger twice.
///
/// Physics steps see its true pose, and frames see it between its last two. Whoever writes the position takes
/// over just the axes that they change.
class Body : public KinematicBody {
public:
    Vec3 velocity{0};  ///< metres a second; an obstacle does not change it

protected:
    void Created() override;
    void Enabled() override;

private:
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position{0};             ///< in the world
        Quat rotation = kNoRotation;  ///< local
    };

    void BeginStep();
    void Advance();
    void Interpolate(float fraction);
    Pose ObjectPose() const { return {Owner().Position(), Owner().LocalRotation()}; }
    void AdoptPosition();
    void AdoptRotation();
    void Show(const Pose& pose);

    Pose previous;
    Pose current;
    Pose shown;                ///< as the object was left; whatever differs from it has been written since
    glm::bvec3 fenced{false};  ///< the axes on which a rule pulled it back in the last step
};

}  // namespace spud
