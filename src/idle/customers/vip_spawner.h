#pragma once

#include <vector>

#include "platform/scene/world.h"

namespace spud {

class CustomerManager;

/// Sends in one VIP at a time, a while after the last has gone. It begins when its object is first switched on.
class VIPCustomerSpawner : public Component {
public:
    std::vector<Template> customers;
    Ref<CustomerManager> currentCustomer;
    Ref<Object> vipLinePoint;  ///< where the VIP waits, facing this object's way
    std::vector<Ref<Object>> vipSpawnPoints;
    std::vector<Ref<Object>> vipLeavePoints;
    bool vipExistInScene = false;
    bool vipWaitingForTable = false;
    int minimumFoodCountToTake = 0;  ///< with fewer buckets on the counter, a waiting VIP leaves
    int maximumFoodCountToTake = 0;
    float waitingTimeInSeconds = 0;  ///< the VIP's patience
    float minimumRespawnTimeInSeconds = 0;
    float maximumRespawnTimeInSeconds = 0;
    bool spawn = false;  ///< set it to have a VIP in the next frame

    /// Makes none while one is here or the counter is empty.
    void CreateCustomer();
    /// The VIP has reached its spot.
    void StartTimer();
    void CustomerDestroying();
    Ref<Object> LeavingPoint() const;
    Vec3 RandomSpawnPosition() const;

private:
    void Started() override { StartRespawnDelay(); }
    void Update() override;
    void StartRespawnDelay();
};

}  // namespace spud
