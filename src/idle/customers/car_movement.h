#pragma once

#include <vector>

#include "idle/customers/ai_movement.h"

namespace spud {

class Car;
class Spin;

/// The one road of the drive-thru's cars: down the lane, round the corner and along the street.
class DriveThruRoad : public Component {
public:
    /// A point, as seen from the road.
    struct Place {
        float along = 0;  ///< metres from the beginning
        float aside = 0;  ///< metres from the middle
    };

    std::vector<Vec3> path;  ///< two points or more
    Vec3 giveWayPoint{0};    ///< where a car waits for a gap in the traffic
    Rect junction;           ///< in x and z; any car of the street in it is in the way
    Rect approach;           ///< in x and z; one that drives in it is about to be
    std::vector<Ref<Car>> traffic;

    void Admit(Object& car);
    /// Carries straight on beyond both ends.
    Vec3 PointAt(float along) const;
    Place PlaceOf(Vec3 point) const;
    /// How far along the next vehicle ahead of `car` is; infinite when there is none.
    float NextVehicle(const Object& car, float along) const;
    bool IsJunctionClear() const;

private:
    std::vector<Ref<Object>> customers;
};

/// Moves a customer as a car moves: only forwards, along its road, and never into the vehicle ahead.
class CarMovement : public CustomerMovement {
public:
    Ref<DriveThruRoad> road;
    float topSpeed = 8;        ///< metres a second
    float acceleration = 7;    ///< metres a second squared, above 0; for braking too
    float spacing = 4.6f;      ///< metres at least from its middle to that of the vehicle ahead
    float wheelBase = 2.2f;    ///< metres
    float wheelRadius = 0.5f;  ///< metres

    /// Heads for the point of the road that is nearest to the position.
    void GoToPosition(Vec3 position) override { goal = road->PlaceOf(position).along; }

private:
    void Created() override;
    void Update() override;
    /// How far along the road it may go for now.
    float Limit();

    std::vector<Ref<Spin>> wheels;
    float along = 0;
    float goal = 0;
    float speed = 0;
    bool hasRightOfWay = false;
};

}  // namespace spud
