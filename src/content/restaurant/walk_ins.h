#pragma once

namespace spud {

class Object;
struct PersonLook;
struct RestaurantParts;

/// What every kind of customer relies on: the managers of tables and queues, its pictures, and what it pays.
void AddGuestServices(RestaurantParts& parts);
/// Adds the spawner of the walk-in customers, switched off until the counter opens.
void AddWalkIns(RestaurantParts& parts);

/// Makes `root` a guest on foot, with all its companions but not the CustomerManager.
void BuildGuest(Object& root, const PersonLook& look, float speed);
/// Gives any kind of customer its bubble, `height` metres up.
void AddCustomerBubble(Object& customer, float height);

}  // namespace spud
