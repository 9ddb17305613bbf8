#pragma once

#include "platform/scene/component.h"
#include "platform/scene/object.h"

namespace spud {

inline constexpr int kToyCarLooks = 8;
// Metres.
inline constexpr float kToyCarLength = 3.8f;
inline constexpr float kToyCarWidth = 2.1f;
inline constexpr float kToyCarWheelRadius = 0.48f;
inline constexpr float kToyCarWheelBase = 2.3f;

/// Gives `root` the looks of a car that stands on y = 0 and faces +z, with its driver on the right. Each axle
/// is a direct child with a Spin, set for `speed` metres a second; with a speed of 0 the axles are a
/// RollingAxle each instead, for a car that something else drives. The root's animator knows the booleans
/// "Walk" and "Idle".
void BuildToyCar(Object& root, int look, float speed);

/// Turns an axle as far as the ground under it would roll it: by how far the axle went along its car's length
/// since the last frame, backwards too, whoever moved the car. It is only for the eye, and moves nothing else.
class RollingAxle : public Component {
public:
    explicit RollingAxle(float radius = kToyCarWheelRadius) : radius(radius) {}

    float radius;  ///< metres

private:
    void Enabled() override;
    void LateUpdate() override;

    Vec3 lastPosition{0};
};

}  // namespace spud
