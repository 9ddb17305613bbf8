#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// Turns its object at a constant rate while it is enabled.
class Spin : public Component {
public:
    explicit Spin(Vec3 degreesPerSecond = Vec3{0}) : degreesPerSecond(degreesPerSecond) {}

    Vec3 degreesPerSecond;  ///< about the object's own axes
    bool useUnscaledTime = false;

private:
    void Update() override;
};

}  // namespace spud
