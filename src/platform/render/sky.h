#pragma once

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// A scene's sky and light. The one enabled last holds; without any, these defaults do.
class Sky : public Component {
public:
    Color top = Hex(0x4FB7FF);
    Color horizon = Hex(0xD9F3FF);  ///< also the fog
    Color sunlight = Hex(0xFFF1D6);
    Color skylight = Hex(0xBFDCFF);
    Vec3 sunAngles{55, 35, 0};  ///< the rotation that turns +z into the way the light travels
    float fogStart = 70;        ///< metres from the camera
    float fogEnd = 190;         ///< nothing farther away is drawn
    float shadowDistance = 55;  ///< metres from the camera; shorter is sharper
    // The heights, in metres, between which shadows are sure to be received; closer together is sharper.
    float shadowFloor = -3;
    float shadowCeiling = 6;

    /// The way the light travels.
    Vec3 SunDirection() const { return Euler(sunAngles) * kForward; }

private:
    void Enabled() override;
    void Disabled() override;
};

}  // namespace spud
