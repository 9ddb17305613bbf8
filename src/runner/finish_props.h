#pragma once

// The things at the finish that get out of the way. They are for the eye only.

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class ParticleSystem;

/// Beside a finish cup's trigger. The cup hops out of the line's way once it has taken its potato, and out of
/// the player's when no potato is left for it.
class CupHop : public Component {
public:
    Vec3 hop{0};  ///< metres, from where it stands to where it lands

private:
    void Update() override;
    bool IsInTheWay() const;
};

/// Bursts into confetti as the line crosses, or it would hang between the camera and the cups.
class FinishBanner : public Component {
public:
    Ref<ParticleSystem> confetti;

private:
    void Update() override;
};

/// Fades its canvas group out once the line has crossed, since a long receipt rises right through the level's
/// label.
class FadeAtFinish : public Component {
private:
    void Update() override;
};

/// Fades its canvas group out while the success panel is up, through whose dimmer a long receipt would show.
class FadeBehindSuccess : public Component {
private:
    void Update() override;
};

}  // namespace spud
