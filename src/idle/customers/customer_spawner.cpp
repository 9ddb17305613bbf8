/*
 * Customers are made from random templates in one fixed order: created switched off, given a
 * manager where the scene calls for it, placed, and then switched on, so that they wake complete
 * and in position. Walk-ins are kept up by a running count, delayed replacements and a repeating
 * chance of one more. Cars are limited by the length of their queue instead. VIPs come one at a
 * time, with a pause after each.
 */
#include "idle/customers/customer_spawner.h"

#include "idle/customers/car_customer.h"
#include "idle/customers/line.h"
#include "idle/customers/walk_in_customer.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "shell/game_components.h"
#include "shell/game_manager.h"

namespace spud {

namespace {
constexpr float kExtraCustomerInterval = 45;  ///< seconds
constexpr int kLaneLength = 5;                ///< cars

// Must run before the customer is switched on. In other scenes the object stays as its template
// made it.
template <class Manager>
void AddTrueScriptToCustomer(Object& customer) {
    if (GameManager::Instance()->sceneType == GameManager::SceneTypes::ChickenRestaurant)
        customer.Add<Manager>();
}
}  // namespace

// The order matters: SetLastCustomer links to the last but one in the list, which is right only
// once this customer has been appended.
void CustomerSpawner::SetCustomerToLine(Object& customer, Line& newLine, bool foodLine) {
    newLine.AddCustomerToLineAndSetTargetPosition(customer, foodLine);
    newLine.SetLastCustomer(customer);
}

Ref<Object> CustomerSpawner::LeavingPoint() const { return AnyOf(leavePoint); }

Ref<Object> CustomerSpawner::SpawnPoint() const { return AnyOf(spawnPoint); }

float CustomerSpawner::DrawSpawnDelay() const { return Rng().Float(minTimeForNewSpawn, maxTimeForNewSpawn); }

Object& CreateAsleep(const std::vector<Template>& templates) {
    return Instantiate([&recipe = AnyOf(templates)](Object& root) {
        recipe(root);
        root.SetActive(false);
    });
}

void CustomerSpawner::ArrangeCustomerTransform(Object& customer) {
    SpawnCustormerIn(customer, SpawnPoint()->Position());
}

void CustomerSpawner::SpawnCustormerIn(Object& customer, Vec3 position) {
    customer.SetParent(Owner());
    customer.SetPosition(position);
}

// The pause runs from the last ArrangeVIPTime call, not from the spawn, and until that call no
// second VIP can appear. As the stored time starts at 0, the first VIP also waits until the clock
// has reached the pause.
void CustomerSpawner::SpawnVIPCustomer() {
    if (vipInScene || Time().Now() - lastTimeVIPSpawned < waitingTimeForNewVIPSpawn) return;
    vipInScene = true;
    Object& vip = CreateAsleep(vipCustomers);
    ArrangeCustomerTransform(vip);
    vip.SetActive(true);
}

void CustomerSpawner::ArrangeVIPTime() {
    vipInScene = false;
    lastTimeVIPSpawned = Time().Now();
}

// Walk-ins

void CustomerSpawnerForLine::Started() {
    // The scene's name is part of the key, so each scene has its own first visit.
    const std::string visitedKey = saveKeyForFirstSpawn + Scenes().ActiveName();
    if (Prefs().Has(visitedKey)) {
        const int waiting = Rng().Int(startingCustomerMinCount, startingCustomerMaxCount);
        for (int i = 0; i < waiting; ++i) SpawnWaitingCustomer();
        // The customers already standing there count towards the batch: with 5 to start and 2
        // waiting, 3 follow after a delay. If more are waiting than the batch holds, the loop
        // below does not run.
        spawnCountInStart -= waiting;
    } else {
        Prefs().SetInt(visitedKey, 1);
    }
    for (int i = 0; i < spawnCountInStart; ++i) SpawnButDontSetLine();
    CallRepeating("SpawnRandomCustomer", kExtraCustomerInterval, kExtraCustomerInterval,
                  [this] { SpawnRandomCustomer(); });
}

Object& CustomerSpawnerForLine::CreateWalkIn() {
    Object& customer = CreateAsleep(customers);
    AddTrueScriptToCustomer<CustomerManagerForChickenRestaurant>(customer);
    return customer;
}

void CustomerSpawnerForLine::SpawnWaitingCustomer() {
    ++totalCustomerCount;
    Object& customer = CreateWalkIn();
    SpawnCustormerIn(customer, spawnPointForStart->Position());
    customer.SetEulerAngles({0, 180, 0});
    customer.SetActive(true);
}

void CustomerSpawnerForLine::SpawnCustomerImmediately() {
    Object& customer = CreateWalkIn();
    SpawnCustormerIn(customer, customer.Get<CustomerManager>()->TargetPositionToGo());
    customer.SetActive(true);
}

// A counted customer enters the total when its delay ends, not when it is requested.
Sequence CustomerSpawnerForLine::SpawnAfterDelay(bool counted) {
    co_await Seconds(DrawSpawnDelay());
    if (counted) ++totalCustomerCount;
    Object& customer = CreateWalkIn();
    ArrangeCustomerTransform(customer);
    customer.SetActive(true);
}

void CustomerSpawnerForLine::SpawnRandomCustomer() {
    // The draw gives 0 or 1, so about half of the ticks are dropped before the maximum is
    // considered. A shop also gets no extra customer while exactly one line is active.
    if (Rng().Int(0, 2) == 1 || totalCustomerCount >= maxCustomerCount) return;
    if (type == Type::Restaurant || Registry().lineManager->ActiveLines().size() != 1) SpawnButDontSetLine();
}

// The one who leaves comes off the total at once, and the replacement is added after its delay, so
// the total ends where it was.
void CustomerSpawnerForLine::SpawnNewCustomer() {
    --totalCustomerCount;
    SpawnButDontSetLine();
}

// Cars

Sequence CustomerSpawnerForDriveThru::SpawnFirstCars() {
    for (int i = 0; i < spawnCountInStart; ++i) {
        co_await Seconds(DrawSpawnDelay());
        SpawnCustomer();
    }
}

void CustomerSpawnerForDriveThru::SpawnCustomer() {
    // A request made while the lane is full is dropped, not postponed. The next car then depends
    // on another call.
    if (driveThruLine->CustomerCount() >= kLaneLength) return;
    Object& car = CreateAsleep(customers);
    AddTrueScriptToCustomer<CustomerManagerForChickenCar>(car);
    car.SetEulerAngles({0, 180, 0});
    ArrangeCustomerTransform(car);
    car.SetActive(true);
    // Cars are linked in the order they were made, and the first has none ahead. This comes after
    // the car is switched on, so it replaces any link made while it woke.
    if (lastCustomerSpawned) car.Get<CustomerManager>()->SetCustomerInFrontInLine(lastCustomerSpawned);
    lastCustomerSpawned = car;
}

}  // namespace spud
