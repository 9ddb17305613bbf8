#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Flies a billboard's carrier sideways, over and over.
class AdsAtPlane : public Component {
public:
    float X_Range = 50;    ///< world units
    float Ucus_Time = 10;  ///< "flight time": seconds for one pass
    Vec3 firstPos{0};

private:
    void Started() override;
};

}  // namespace spud
