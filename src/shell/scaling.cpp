#include "shell/scaling.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace spud {
namespace {

constexpr float kPopInTime = 0.5f;

}  // namespace

void Scaling::Created() { finalScale = Owner().LocalScale(); }

// A pop-in that begins before the object was ever shown has no scale from its creation yet.
void Scaling::Scale() {
    if (LengthSquared(finalScale) < 1e-10f) finalScale = Owner().LocalScale();
}

void ScaleOnlyY::Scale() {
    Scaling::Scale();
    Owner().SetLocalScale({finalScale.x, 0, finalScale.z});
    Tween::ScaleY(Owner(), finalScale.y, kPopInTime);
}

void ScaleThreeAxis::Scale() {
    Scaling::Scale();
    Owner().SetLocalScale(0);
    Tween::Scale(Owner(), finalScale, kPopInTime);
}

}  // namespace spud
