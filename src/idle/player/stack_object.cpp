/*
 * Makes a carried item trail its stack point in x and z, keep its own height and face opposite to
 * the point's parent.
 */
#include "idle/player/stack_object.h"

#include "platform/core/game_clock.h"
#include "platform/scene/world.h"

namespace spud {

void StackObjectMovement::RemoveFrom(Object& item) {
    for (const Ref<StackObjectMovement>& follower : item.GetAll<StackObjectMovement>()) {
        // Switched off first, so no later Update() pulls the item back.
        follower->SetEnabled(false);
        DestroyComponent(follower);
    }
}

void StackObjectMovement::Update() {
    Object& item = Owner();
    const Vec3 position = item.Position();
    const Vec3 point = followedCube->Position();
    // At speed 0.6 the item at index 5 lags three physics steps, the bottom one none.
    const float lag = speed * static_cast<float>(index) * kPhysicsStep;
    item.SetPosition(
        SmoothDamp(position, {point.x, position.y, point.z}, velocity, lag, kInfinity, Time().Delta()));

    Vec3 angles = item.EulerAngles();
    angles.y = followedCube->Parent()->EulerAngles().y + 180;
    item.SetEulerAngles(angles);
}

}  // namespace spud
