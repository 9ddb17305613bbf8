#pragma once

#include "idle/production/pool.h"

namespace spud {

/// Prints that lie for a while and fade. The template is a world canvas with an Image on or under its root.
class FootPrintPool : public Pool {
public:
    /// `angles` are those of whoever made the step.
    void Spawn(Vec3 position, Vec3 angles) { Run(LeavePrint(position, angles.y)); }

private:
    void Created() override;
    Sequence LeavePrint(Vec3 position, float yaw);
};

/// Leaves a print under each foot in turn.
class FootPrint : public Component {
public:
    enum class LastFootPrintSide { Right, Left };

    Ref<Object> leftFootPoint;
    Ref<Object> rightFootPoint;
    Ref<Object> root;  ///< whose facing the prints take

    virtual void CreateFootPrint();

private:
    LastFootPrintSide footPrintSide = LastFootPrintSide::Right;
};

/// Leaves prints only for a while after the mud.
class FootPrintPlayer : public FootPrint {
public:
    float totalTimeForPrint = 3;  ///< seconds

    void CreateFootPrint() override;
    void PlayetExitTheMud() { timer = totalTimeForPrint; }

private:
    void Update() override;

    float timer = 0;
};

class PlayerMudDetection : public Component {
public:
    Ref<FootPrintPlayer> footPrintPlayer;

    void TriggerExited(Collider& other) override;
};

}  // namespace spud
