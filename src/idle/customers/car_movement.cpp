#include "idle/customers/car_movement.h"

#include <cmath>

#include "idle/customers/traffic.h"
#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"

namespace spud {

namespace {
constexpr float kOnTheRoad = 0.5f;  ///< metres from its middle, at most
/// Metres before the give-way point from which a driver can see the street.
constexpr float kLookOutDistance = 1.5f;
}  // namespace

void DriveThruRoad::Admit(Object& car) {
    std::erase_if(customers, [](const Ref<Object>& customer) { return !customer; });
    customers.emplace_back(car);
}

Vec3 DriveThruRoad::PointAt(float along) const {
    for (size_t i = 1;; ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        if (along <= length || i + 1 == path.size()) return glm::mix(path[i - 1], path[i], along / length);
        along -= length;
    }
}

DriveThruRoad::Place DriveThruRoad::PlaceOf(Vec3 point) const {
    Place nearest{0, kInfinity};
    float covered = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        const float length = glm::distance(path[i - 1], path[i]);
        const Vec3 direction = (path[i] - path[i - 1]) / length;
        const float into = glm::clamp(glm::dot(point - path[i - 1], direction), 0.0f, length);
        const float aside = glm::distance(point, path[i - 1] + direction * into);
        if (aside < nearest.aside) nearest = {covered + into, aside};
        covered += length;
    }
    return nearest;
}

float DriveThruRoad::NextVehicle(const Object& car, float along) const {
    float next = kInfinity;
    const auto consider = [&](const Object& other) {
        const Place place = PlaceOf(other.Position());
        if (place.aside < kOnTheRoad && place.along > along) next = std::min(next, place.along);
    };
    for (const Ref<Object>& customer : customers) {
        if (customer && customer.Get() != &car) consider(*customer);
    }
    for (const Ref<Car>& passer : traffic) consider(passer->Owner());
    return next;
}

bool DriveThruRoad::IsJunctionClear() const {
    return std::none_of(traffic.begin(), traffic.end(), [this](const Ref<Car>& car) {
        const Vec3 at = car->Owner().Position();
        return junction.Contains({at.x, at.z}) || (car->isMove && approach.Contains({at.x, at.z}));
    });
}

void CarMovement::Created() {
    CustomerMovement::Created();
    wheels = Owner().GetAllInChildren<Spin>();
    // The last car may not have cleared the spawn point yet.
    along = std::min(road->PlaceOf(Owner().Position()).along, road->NextVehicle(Owner(), 0) - spacing);
    Owner().SetPosition(road->PointAt(along));
    road->Admit(Owner());
}

float CarMovement::Limit() {
    const float limit = std::min(goal, road->NextVehicle(Owner(), along) - spacing);
    if (hasRightOfWay) return limit;
    const float giveWay = road->PlaceOf(road->giveWayPoint).along;
    // Once it has pulled out it must not stop again: the traffic stops for it, and both would wait for good.
    hasRightOfWay = giveWay - along < kLookOutDistance && limit > giveWay + 1 && road->IsJunctionClear();
    return std::min(limit, giveWay);
}

void CarMovement::Update() {
    if (goal <= along && speed == 0) return;
    const float room = std::max(Limit() - along, 0.0f);
    const float brakingSpeed = std::sqrt(2 * acceleration * room);
    speed = std::min({speed + acceleration * Time().Delta(), topSpeed, brakingSpeed});
    along += std::min(speed * Time().Delta(), room);

    // Both axles keep to the road, so the nose swings into a bend before the tail.
    const Vec3 axis = road->PointAt(along + wheelBase / 2) - road->PointAt(along - wheelBase / 2);
    Owner().SetPosition(road->PointAt(along));
    Owner().SetRotation(LookRotation(axis));
    for (const Ref<Spin>& wheel : wheels) wheel->degreesPerSecond.x = glm::degrees(speed / wheelRadius);
}

}  // namespace spud
