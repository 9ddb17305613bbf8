/*
 * Creates a VIP after a random delay, provided the counter has buckets and no other VIP is
 * present, and starts the next delay when that VIP has gone. The guard is vipExistInScene, set in
 * CreateCustomer and cleared in CustomerDestroying.
 */
#include "idle/customers/vip_spawner.h"

#include "idle/customers/customer_manager.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/line.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "shell/game_components.h"

namespace spud {

namespace {
constexpr std::string_view kRespawnCall = "Respawn";

int BucketsOnCounter() { return Registry().payDesk->Owner().Get<Reception>()->ItemHolder()->ItemCount(); }
}  // namespace

void VIPCustomerSpawner::Update() {
    if (std::exchange(spawn, false)) CreateCustomer();
}

void VIPCustomerSpawner::StartRespawnDelay() {
    // Replaces a pending call, so delays do not pile up.
    CancelCalls(kRespawnCall);
    CallLater(kRespawnCall, Rng().Float(minimumRespawnTimeInSeconds, maximumRespawnTimeInSeconds), [this] {
        if (!vipExistInScene) CreateCustomer();
    });
}

void VIPCustomerSpawner::CreateCustomer() {
    // An empty counter costs another full delay, after which the counter is looked at again.
    if (BucketsOnCounter() == 0) return StartRespawnDelay();
    if (vipExistInScene) return;
    // It stays asleep until its target and position are set, so it does not begin its walk without
    // them.
    Object& vip = CreateAsleep(customers);
    currentCustomer = vip.Get<CustomerManager>();
    currentCustomer->targetPosition = vipLinePoint->Position();
    vip.SetPosition(RandomSpawnPosition());
    vipExistInScene = true;
    vip.SetActive(true);
}

void VIPCustomerSpawner::StartTimer() {
    // It holds on to its own VIP: by the time it runs out, the next one may be waiting.
    CallLater("Patience", waitingTimeInSeconds, [vip = currentCustomer] {
        // An accepted VIP has left the waiting state, so the end of the timer does nothing to it.
        if (vip && vip->AmIWaitingInLine()) vip->SetLeave();
    });
}

void VIPCustomerSpawner::CustomerDestroying() {
    currentCustomer = nullptr;
    vipExistInScene = false;
    StartRespawnDelay();
}

Ref<Object> VIPCustomerSpawner::LeavingPoint() const { return AnyOf(vipLeavePoints); }

Vec3 VIPCustomerSpawner::RandomSpawnPosition() const { return AnyOf(vipSpawnPoints)->Position(); }

}  // namespace spud
