// The street's traffic and the drive-thru's cars. Cars keep to the left, so one that leaves the lane turns east
// into the near half of the street.

#include "content/restaurant/roads.h"

#include "content/art/toy_cars.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/walk_ins.h"
#include "idle/customers/ai_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/traffic.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_agent.h"
#include "platform/physics/body.h"

namespace spud {
namespace {

// Metres.
constexpr float kOutOfSight = 40;  ///< along the street, from the door
constexpr float kSensorLength = 1.6f;
/// The cars of the drive-thru come and go out of sight, where the ground still bears them.
constexpr float kLaneTop = 42;
constexpr float kStreetEnd = 29.5f;
constexpr float kKerbWidth = 0.4f;
/// The cars of one direction all drive this far, each from a start of its own. That makes the street a ring:
/// a car that starts again keeps its place among the others, and never lands on one.
constexpr float kRunLength = 150;
constexpr float kRunStarts[] = {kOutOfSight, 74, 110};

/// The middle of the half of the street whose cars go east (1) or west (-1).
float StreetZ(float direction) { return plan::kStreet.Center().y + direction * plan::kStreet.Size().y / 4; }

/// What the traffic stops for, and the player cannot walk through.
void AddHull(Object& car) {
    car.Add<KinematicBody>();
    Object& hull = car.AddChild("Hull");
    hull.tag = Car::kTag;
    hull.Add<BoxCollider>(Vec3{kToyCarWidth, 2, kToyCarLength}, kUp);
}

Car& AddPassingCar(Object& street, Object& ends, float direction, float start, float speed) {
    const int number = street.ChildCount();
    const Vec3 from{-direction * start, 0, StreetZ(direction)};
    // A letter of its own: a car is sent off again by the arrival of any that shares it, even in plain view.
    Object& root = street.AddChild(static_cast<char>('A' + number) + std::string("Car"), from);
    root.SetLocalEulerAngles({0, 90 * direction, 0});
    BuildToyCar(root, (number * 3 + 1) % kToyCarLooks, speed);
    AddHull(root);
    // Clear of its own hull.
    const float ahead = (kToyCarLength + kSensorLength) / 2 + 0.1f;
    root.Add<BoxCollider>(Vec3{kToyCarWidth + 0.3f, 2, kSensorLength}, Vec3{0, 1, ahead}).AsTrigger();

    Car& car = root.Add<Car>();
    car.speed = speed;
    car.startPos = ends.AddChild("Start", from);
    car.endPos = ends.AddChild("End", from + kRight * direction * kRunLength);
    return car;
}

void AddTraffic(RestaurantParts& parts) {
    Object& street = parts.scene.Add("Traffic");
    street.Add<CarManager>();
    Object& ends = parts.scene.Add("TrafficEnds");
    const float speed = parts.data.visitors.trafficSpeed;
    for (const float start : kRunStarts) {
        AddPassingCar(street, ends, 1, start, speed);
        AddPassingCar(street, ends, -1, start, speed);
    }
}

/// A low wall in the east half of the lane, unseen, which keeps the cars to the lane until they reach the
/// street: the way round it is the way they drive.
void AddLaneKerb(RestaurantParts& parts) {
    Object& kerb = parts.scene.Add("LaneKerb");
    const float x = plan::kLane.max.x - 1 + kKerbWidth / 2;
    const float length = kLaneTop - plan::kStreet.max.y;
    kerb.SetPosition({x, 0, plan::kStreet.max.y + length / 2});
    kerb.Add<BoxCollider>(Vec3{kKerbWidth, 0.5f, length}, Vec3{0, 0.25f, 0});
}

void BuildCustomerCar(Object& root, int look, float speed) {
    root.name = "CustomerCar";
    BuildToyCar(root, look, 0);
    AddHull(root);
    NavAgent& agent = root.Add<NavAgent>();
    agent.speed = speed;
    agent.acceleration = 9;
    agent.angularSpeed = 200;
    agent.radius = kToyCarWidth / 2 + 0.15f;
    root.Add<CustomerMovement>();
    root.Add<CustomerAnimation>().animator = root.Get<Animator>();
    AddCustomerBubble(root, 2.6f);
}

void AddCarSpawner(RestaurantParts& parts) {
    const VisitorsTuning::DriveThru& tuning = parts.data.visitors.driveThru;
    Object& root = parts.scene.Add("CustomerCars");
    auto& spawner = root.Add<CustomerSpawnerForDriveThru>();
    for (int look = 0; look < kToyCarLooks; ++look) {
        spawner.customers.emplace_back(
            [look, &tuning](Object& car) { BuildCustomerCar(car, look, tuning.speed); });
    }
    spawner.spawnCountInStart = tuning.cars;
    spawner.spawnPoint = {root.AddChild("SpawnPoint", {plan::kDriveThruHead.x, 0, kLaneTop - kToyCarLength})};
    spawner.leavePoint = {root.AddChild("LeavePoint", {kStreetEnd, 0, StreetZ(1)})};
    root.SetActive(false);
    parts.restaurant.carSpawner = spawner;
}

}  // namespace

void AddCars(RestaurantParts& parts) {
    AddTraffic(parts);
    AddLaneKerb(parts);
    AddCarSpawner(parts);
}

}  // namespace spud
