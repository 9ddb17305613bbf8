#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// The head of the line: places the starting potatoes, takes ramps and ends the level at the finish hand.
class Player : public Component {
public:
    int firstPotatoCount = 1;

    /// Takes the ramp, up or down.
    void ZipZip(Object& zipzip);
    /// The position of the floor piece nearest to `tr` in height.
    Vec3 GetClosestZemin(const Object& tr) const;

    void TriggerEntered(Collider& other) override;

private:
    void Started() override { Run(PlaceFirstPotatoes()); }
    Sequence PlaceFirstPotatoes();
};

/// Centres the loose potatoes under it.
class PlatformPosFixer : public Component {
private:
    void Started() override;
};

}  // namespace spud
