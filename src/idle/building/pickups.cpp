#include "idle/building/pickups.h"

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"

namespace spud {

void Diamond::SendBackToPool() { Registry().diamondPool->CloseObjectAndAddList(Owner()); }

void Diamond::Enabled() {
    const float degrees = heading ? *heading : Rng().Float(0, 360);
    heading.reset();
    Vec3 landing = Owner().Position() + AngleAxis(degrees, kUp) * kForward * kJumpDistance;
    landing.y = 0.6f;
    Tween::Jump(Owner(), landing, 2, 2, 1);
}

Sequence MoneyInstantiateSystem::Burst() {
    constexpr int kBills = 8;
    const Ref<Object> point = Owner().Find("PathInstantiatePoint");
    for (int i = 0; i < kBills; ++i) {
        DestroyAfter(Instantiate(pathMoney, point->Position(), point->Rotation(), Owner()), 0.65f);
        co_await Seconds(0.05f);
    }
}

}  // namespace spud
