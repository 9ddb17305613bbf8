// Cars keep to the left. So a driver in the lane sits on the counter's side, and one who leaves turns east into
// the near half of the street, crossing nobody's way and never meeting the player.

#include "content/restaurant/roads.h"

#include <cmath>

#include "content/art/toy_cars.h"
#include "content/game_data.h"
#include "content/restaurant/floor_plan.h"
#include "content/restaurant/restaurant_parts.h"
#include "content/restaurant/walk_ins.h"
#include "idle/customers/car_movement.h"
#include "idle/customers/customer_companions.h"
#include "idle/customers/customer_spawner.h"
#include "idle/customers/traffic.h"
#include "idle/production/restaurant_components.h"
#include "platform/animation/animator.h"
#include "platform/physics/body.h"

namespace spud {
namespace {

// Metres.
constexpr float kOutOfSight = 40;  ///< along the street, from the door
constexpr float kSensorLength = 1.6f;
constexpr float kBendRadius = 3.6f;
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

void AddTraffic(RestaurantParts& parts, DriveThruRoad& road) {
    Object& street = parts.scene.Add("Traffic");
    street.Add<CarManager>();
    Object& ends = parts.scene.Add("TrafficEnds");
    const float speed = parts.data.visitors.trafficSpeed;
    for (const float start : kRunStarts) {
        road.traffic.emplace_back(AddPassingCar(street, ends, 1, start, speed));
        AddPassingCar(street, ends, -1, start, speed);
    }
}

DriveThruRoad& AddRoad(RestaurantParts& parts) {
    auto& road = parts.scene.Add("DriveThruRoad").Add<DriveThruRoad>();
    const float x = plan::kDriveThruHead.x;
    const float z = StreetZ(1);
    // It begins well behind the spawn point, for cars that come hard on each other's heels.
    road.path.push_back({x, 0, plan::kLane.max.y + 5 * kToyCarLength});
    for (int step = 0; step <= 6; ++step) {
        const float angle = glm::radians(15.0f * static_cast<float>(step));
        road.path.push_back(
            {x + kBendRadius * (1 - std::cos(angle)), 0, z + kBendRadius * (1 - std::sin(angle))});
    }
    road.path.push_back({kOutOfSight, 0, z});

    road.giveWayPoint = {x, 0, plan::kStreet.max.y + kToyCarLength / 2};
    road.junction = {{x - kToyCarLength, z - 1}, {x + kToyCarLength, z + 1}};
    constexpr float kPullOutTime = 1.4f;  // seconds until the traffic can see a car that has set off
    const float notice = parts.data.visitors.trafficSpeed * kPullOutTime;
    road.approach = {road.junction.min - Vec2{notice, 0}, road.junction.max};
    return road;
}

void BuildCustomerCar(Object& root, int look, DriveThruRoad& road, float speed) {
    root.name = "CustomerCar";
    BuildToyCar(root, look, 0);
    AddHull(root);
    auto& movement = root.Add<CarMovement>();
    movement.road = road;
    movement.topSpeed = speed;
    movement.spacing = kToyCarLength + 0.6f;
    movement.wheelBase = kToyCarWheelBase;
    movement.wheelRadius = kToyCarWheelRadius;
    root.Add<CustomerAnimation>().animator = root.Get<Animator>();
    AddCustomerBubble(root, 2.6f);
}

void AddCarSpawner(RestaurantParts& parts, DriveThruRoad& road) {
    const VisitorsTuning::DriveThru& tuning = parts.data.visitors.driveThru;
    Object& root = parts.scene.Add("CustomerCars");
    auto& spawner = root.Add<CustomerSpawnerForDriveThru>();
    for (int look = 0; look < kToyCarLooks; ++look) {
        spawner.customers.emplace_back(
            [look, &road, &tuning](Object& car) { BuildCustomerCar(car, look, road, tuning.speed); });
    }
    spawner.spawnCountInStart = tuning.cars;
    spawner.minTimeForNewSpawn = tuning.shortestDelay;
    spawner.maxTimeForNewSpawn = tuning.longestDelay;
    spawner.spawnPoint = {
        root.AddChild("SpawnPoint", {plan::kDriveThruHead.x, 0, plan::kLane.max.y - kToyCarLength})};
    spawner.leavePoint = {root.AddChild("LeavePoint", road.path.back())};
    root.SetActive(false);
    parts.restaurant.carSpawner = spawner;
}

}  // namespace

void AddCars(RestaurantParts& parts) {
    DriveThruRoad& road = AddRoad(parts);
    AddTraffic(parts, road);
    AddCarSpawner(parts, road);
}

}  // namespace spud
