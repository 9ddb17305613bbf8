#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

namespace spud {

class CustomerAnimation;
class CustomerMovement;
class CustomerSpawner;
class CustomerStack;
class CustomerUI;
class FoodTransformation;
class ItemPlacer;
class Line;
class Payment;
class Reception;

/// Base of every guest. Queues, counters, desks and tables talk to it through the hooks, and each kind of guest
/// puts its road together from the protected steps.
class CustomerManager : public Component {
public:
    struct Order {
        Ref<Line> linesToLining;          ///< the queue where it is served
        int countsToTakeMeatInLines = 0;  ///< products still to take
    };

    Vec3 targetPosition{0};       ///< where it is heading: its slot, its seat
    Ref<Object> targetTransform;  ///< the queue node that it was given
    Ref<Object> selectedTable;
    Ref<Object> selectedSeat;
    std::vector<Ref<Object>> foodsBought;  ///< in the order taken
    Order currentOrder;
    float minEatingTime = 1;  ///< seconds for each product, as is the maximum
    float maxEatingTime = 2;
    int minimumStackCount = 1;    ///< products in an order
    int maximumStackCount = 4;    ///< exclusive
    uint8_t moneyCountToPay = 0;  ///< bills

    virtual bool IsThereEmptyTable() { return false; }
    /// The ring of its cash desk has completed.
    virtual void PayMoney() {}
    virtual bool AmIWaitingInLine() { return false; }
    /// A product has landed on the counter, and this is the head of the queue.
    virtual void PlayerAddedItemToReception(Object& /*item*/) {}
    virtual void ThereIsANewEmptyChair() {}
    virtual void SetLeave() {}

    /// Takes a free seat and heads for it. Leaves `selectedTable` absent when there is none.
    void ChooseTable();
    void SendFoodBack(Object& food);
    void SetCookedFood(Ref<Object> food) { cookedFood = food; }
    void SendCookedFoodBack();

    Ref<Object> CustomerInFrontInLine() const { return customerInFrontInLine; }
    void SetCustomerInFrontInLine(Ref<Object> customer);
    Vec3 TargetPositionToGo() const { return targetPosition; }
    void SetTargetPositionToGo(Vec3 position) { targetPosition = position; }
    Ref<Object> TargetTransform() const { return targetTransform; }
    void SetTargetTransform(Ref<Object> node) { targetTransform = node; }

protected:
    void Created() override;
    void Started() override;

    // Getting about

    /// One frame's walk. True, and no step, once it is within `distance` metres.
    bool WalkTo(Vec3 position, float distance);
    /// One frame's walk to the leaving point. True once it is there, and then its object is destroyed.
    bool WalkOut();
    void TurnTo(const Object& target);

    // Queueing and ordering

    void DrawOrder(Ref<Line> line);
    /// Starts on the next order, at the end of that order's queue.
    void JoinQueue();
    /// Makes this the queue, and its counter the counter, that it deals with.
    void UseCounterOf(Line& line);
    /// One frame's walk to its slot. True once it stands there.
    bool WalkToSlot();
    bool WaitsBehindSomeone() const;
    /// Someone is ahead of it who is not a customer, so it neither moves up nor is served.
    bool BehindAStranger() const { return customerInFrontInLine && !customerManagerInFrontInLine; }
    /// Tells the queue, once, that it stands in its slot.
    void CountArrival();
    /// Shows its order and takes what the counter has for it, once. True if that completed the order.
    bool OrderAtCounter();
    /// Takes a product that has just been put down, if it is waiting for one. True if that completed the order.
    bool TakeDelivery(Object& item);
    bool WantsMore() const { return currentOrder.countsToTakeMeatInLines > 0; }
    /// What becomes of a product that it has taken. Unless overridden, it goes into the customer's arms.
    virtual void Stow(Object& item);
    /// The picture of what it orders.
    virtual Sprite OrderImage() { return {}; }
    /// Counts a product off the order, stows it and updates the bubble.
    void OneFoodTaken(Object& item);
    void PayOntoPile();

    // At the table

    /// One frame's walk to its seat. True once it is there, and then its food is on the plate.
    bool WalkToSeat();
    /// `height` is in metres above the world's zero.
    Sequence SitDown(float height);
    /// Piles its products up on the plate.
    Sequence LayOutFood();
    /// Eats them from the top, and leaves the seat dirty.
    Sequence EatFood(Ref<FoodTransformation> leftovers);
    void GetUp();

    Ref<CustomerAnimation> animation;
    Ref<CustomerMovement> movement;
    Ref<CustomerUI> ui;
    Ref<CustomerStack> stack;
    Ref<CustomerSpawner> customerSpawnerForLine;  ///< made it, and replaces it
    Ref<Object> leavingPoint;
    Ref<Payment> payment;
    Ref<Line> receptionLine;
    Ref<Reception> reception;
    Ref<ItemPlacer> receptionItemHolder;
    Ref<Object> receptionPoint;  ///< what the head of the queue faces
    Ref<Object> tablePlate;
    bool amIWaitingInLine = false;  ///< it has reached its slot once

private:
    std::vector<Order> orders;  ///< not yet begun
    Ref<Object> customerInFrontInLine;
    Ref<CustomerManager> customerManagerInFrontInLine;
    Ref<Object> cookedFood;
    int selectedSeatNumber = 0;
    float standingHeight = 0;      ///< to go back to after sitting
    bool firstInLineOnce = false;  ///< it has shown its order
};

}  // namespace spud
