#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Beside a finish cup's trigger. The cup hops out of the line's way once it has taken its potato, and out of
/// the player's when no potato is left for it.
class CupHop : public Component {
public:
    Vec3 hop{0};  ///< metres, from where it stands to where it lands

private:
    void Update() override;
    bool IsInTheWay() const;
};

}  // namespace spud
