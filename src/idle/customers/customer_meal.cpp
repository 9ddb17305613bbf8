// A customer at its table.

#include "idle/customers/ai_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_manager.h"
#include "idle/customers/food_transformation.h"
#include "idle/customers/table.h"
#include "idle/production/pool.h"
#include "idle/production/restaurant_components.h"
#include "platform/core/random.h"
#include "platform/tween/tween.h"
#include "shell/game_components.h"

namespace spud {

namespace {
constexpr float kSeatReach = 1.5f;  ///< metres; the seat itself is off the navigation mesh
constexpr float kSitTime = 0.5f;
constexpr float kRiseTime = 0.25f;
constexpr float kLayOutInterval = 0.1f;

// The parent is set first because the position and rotation are relative to the plate. Level 0
// lies on the plate's origin, and level 2 is two steps up.
void PutOnPlate(Object& food, Ref<Object> plate, int level) {
    food.SetParent(plate);
    food.SetLocalPosition({0, Registry().stackHeight * static_cast<float>(level), 0});
    food.SetLocalRotation(kNoRotation);
}
}  // namespace

// When no table is found, the seat, plate and target position keep their earlier values, so
// callers must check selectedTable. The table is told last, when this customer's seat and plate
// are already filled in.
void CustomerManager::ChooseTable() {
    selectedTable = Restaurant().tableManager->GetRandomTable();
    if (!selectedTable) return;
    Table& table = *selectedTable->Get<Table>();
    selectedSeatNumber = table.RandomSeatNumber();
    selectedSeat = table.GetSeatToSit(selectedSeatNumber);
    tablePlate = table.GetPlate(selectedSeatNumber);
    table.CustomerWillSitDown(*this);
    targetPosition = selectedSeat->Position();
}

bool CustomerManager::WalkToSeat() {
    if (!WalkTo(targetPosition, kSeatReach)) return false;
    movement->StopMovement();
    // Everything starts at level 0; LayOutFood then spreads the pile upwards.
    for (const Ref<Object>& food : foodsBought) PutOnPlate(*food, tablePlate, 0);
    return true;
}

Sequence CustomerManager::SitDown(float height) {
    animation->Sit();
    // Saved before the slide changes it, for GetUp to restore. Movement must already be stopped,
    // as WalkToSeat does, so that the tween alone moves the customer.
    standingHeight = Owner().Position().y;
    const Vec3 seat = selectedSeat->Position();
    Tween::Move(Owner(), {seat.x, height, seat.z}, kSitTime);
    co_await Seconds(kSitTime);
    animation->Eat();
}

// Three products go to levels 0, 1 and 2, and the sequence ends after 0.3 seconds.
Sequence CustomerManager::LayOutFood() {
    for (int i = 0; i < Count(foodsBought); ++i) {
        PutOnPlate(*foodsBought[i], tablePlate, i);
        co_await Seconds(kLayOutInterval);
    }
}

// Needs at least one product. The tag and position of the lowest are copied first, since by the
// end of the loop it has gone back to its pool. With the default times, three products take
// between 3 and 6 seconds.
Sequence CustomerManager::EatFood(Ref<FoodTransformation> leftovers) {
    const Ref<Object> first = foodsBought.at(0);
    const std::string tag = first->tag;
    const Vec3 position = first->Position();
    while (!foodsBought.empty()) {
        co_await Seconds(Rng().Float(minEatingTime, maxEatingTime));
        SendFoodBack(*foodsBought.back());
        foodsBought.pop_back();
    }
    const Ref<Object> leftover = leftovers->SpawnDirtyFood(tag, position);
    if (leftover) PutOnPlate(*leftover, tablePlate, 0);
    // Called even when there is no leftover, so the seat becomes dirty after each meal.
    selectedTable->Get<Table>()->SetDirty(selectedSeatNumber, *selectedSeat, leftover, *tablePlate);
}

void CustomerManager::GetUp() {
    // An agent keeps its height, and would walk out at that of the seat.
    Tween::MoveY(Owner(), standingHeight, kRiseTime);
    movement->StartMovement();
    animation->Walk();
    animation->NoCarrying();
}

void CustomerManager::SendFoodBack(Object& food) { food.Get<PoolObject>()->SendBackToPool(); }

void CustomerManager::SendCookedFoodBack() {
    if (cookedFood) SendFoodBack(*cookedFood);
}

}  // namespace spud
