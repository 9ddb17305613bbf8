#include "idle/building/pickups.h"

#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"

namespace spud {

void Diamond::SendBackToPool() { Registry().diamondPool->CloseObjectAndAddList(Owner()); }

void Diamond::Enabled() {
    // A point of the unit disc, scaled out to the circle, has its direction evenly spread: so has this.
    const Vec3 away = AngleAxis(Rng().Float(0, 360), kUp) * kForward * kJumpDistance;
    Vec3 landing = Owner().Position() + away;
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
