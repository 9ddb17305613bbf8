#pragma once

#include "platform/scene/object.h"

namespace spud {

/// Builds the scene's navigation mesh when it is created: one flat storey at its object's height. Solid
/// colliders whose top is within a step of that height are the ground, and those that rise higher are
/// obstacles. The colliders of movers play no part.
class NavSurface : public Component {
public:
    Vec2 size{64, 64};         ///< metres in x and z round its object; the time to build grows with the area
    float agentRadius = 0.3f;  ///< metres kept from obstacles, rounded to whole cells
    float agentHeight = 1.8f;  ///< metres; what hangs higher is no obstacle
    float stepHeight = 0.3f;   ///< metres
    float cellSize = 0.15f;    ///< metres, 0.05..0.5; an obstacle may grow by one cell on each side
    /// Include keeps the place of what is switched off for now, such as furniture that is not yet bought.
    Inactive switchedOff = Inactive::Skip;

    /// Builds again from the colliders as they are now. Agents carry on.
    void Rebuild();

protected:
    void Created() override { Rebuild(); }
    void Destroyed() override;
};

}  // namespace spud
