#include "shell/scaling.h"

#include "platform/scene/object.h"
#include "platform/tween/tween.h"

namespace spud {
namespace {

constexpr float kPopInTime = 0.5f;

}  // namespace

void Scaling::RememberScale() {
    // Only once: an object that is popped in before it is first shown is created while it is still flat.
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
