#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

class Onboarding;
class Widget;

/// On the onboarding's helper: keeps its card off what the step points at. The card stands at the top of the
/// screen, or just above the thumb's third when that covers less of the target, the thing at it and the sign
/// over it.
class HelperPlacement : public Component {
public:
    Ref<Onboarding> onboarding;
    Ref<Widget> card;  ///< the box to keep clear, which moves with this object
    /// Reference pixels from the bottom of the screen to the card's centre, when it is low.
    float lowCentre = 0;

private:
    void LateUpdate() override;
    /// From the top place to the low one, in reference pixels.
    float LowDrop() const;
    /// How much of the target the card would cover, `lowering` reference pixels below the top place.
    float Covered(const Rect& around, float lowering) const;

    float drop = 0;  ///< reference pixels below the top place, now
    bool isLow = false;
};

}  // namespace spud
