#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "platform/scene/world.h"
#include "shell/lists.h"

namespace spud {

class Line;

/// One of the templates at random, switched off so that it can be placed before it wakes.
Object& CreateAsleep(const std::vector<Template>& templates);

template <class T>
const T& AnyOf(const std::vector<T>& list) {
    return list.at(Rng().Int(0, Count(list)));
}

/// Base of what makes customers. It begins when its object is first switched on.
class CustomerSpawner : public Component {
public:
    std::vector<Template> customers;
    std::vector<Template> vipCustomers;
    float minTimeForNewSpawn = 7;  ///< seconds before a delayed spawn, as is the maximum
    float maxTimeForNewSpawn = 15;
    float waitingTimeForNewVIPSpawn = 180;  ///< seconds at least between two of its VIPs
    std::vector<Ref<Object>> spawnPoint;
    std::vector<Ref<Object>> leavePoint;
    Ref<Object> shopPoint;  ///< in front of the shop
    int spawnCountInStart = 0;

    virtual void SpawnCustomerInTime() {}
    virtual void SpawnCustomerImmediately() {}
    virtual void SpawnButDontSetLine() {}
    virtual void SetCustomerToLine(Object& customer, Line& newLine, bool foodLine);
    /// A customer asks for its replacement.
    virtual void SpawnNewCustomer() {}

    Ref<Object> LeavingPoint() const;
    Ref<Object> SpawnPoint() const;
    Ref<Object> ShopPoint() const { return shopPoint; }
    /// Adopts the customer and puts it at a spawn point.
    void ArrangeCustomerTransform(Object& customer);
    void SpawnCustormerIn(Object& customer, Vec3 position);
    void SpawnVIPCustomer();
    void ArrangeVIPTime();

protected:
    float DrawSpawnDelay() const;

private:
    double lastTimeVIPSpawned = 0;
    bool vipInScene = false;
};

/// Keeps up the walk-ins: a first batch, a replacement for each who leaves, and now and then one more.
class CustomerSpawnerForLine : public CustomerSpawner {
public:
    enum class Type { Shop, Restaurant };

    Type type = Type::Restaurant;
    uint8_t maxCustomerCount = 7;    ///< holds back only the random extra ones
    uint8_t totalCustomerCount = 0;  ///< made, and not yet asking for a replacement
    Ref<Object> spawnPointForStart;  ///< where a later visit's first customers stand
    int startingCustomerMinCount = 1;
    int startingCustomerMaxCount = 3;  ///< exclusive
    std::string saveKeyForFirstSpawn = "FirstTimeSpawned";

    /// A delayed spawn that is not counted.
    void SpawnCustomerInTime() override { Run(SpawnAfterDelay(false)); }
    void SpawnCustomerImmediately() override;
    void SpawnButDontSetLine() override { Run(SpawnAfterDelay(true)); }
    void SpawnNewCustomer() override;

private:
    void Started() override;
    void SpawnWaitingCustomer();
    void SpawnRandomCustomer();
    Sequence SpawnAfterDelay(bool counted);
    Object& CreateWalkIn();
};

/// Keeps up the cars of the drive-thru.
class CustomerSpawnerForDriveThru : public CustomerSpawner {
public:
    Ref<Line> driveThruLine;

    void SpawnNewCustomer() override { SpawnCustomer(); }
    /// Makes none while the lane is full.
    void SpawnCustomer();

private:
    void Started() override { Run(SpawnFirstCars()); }
    Sequence SpawnFirstCars();

    Ref<Object> lastCustomerSpawned;
};

}  // namespace spud
