#pragma once

// The cars of the street. They are scenery, and buy nothing.

#include <vector>

#include "platform/scene/object.h"

namespace spud {

class CharacterStack;

/// Drives in a straight line, and stops while the player or another car is in its trigger.
class Car : public Component {
public:
    static constexpr std::string_view kTag = "Car";

    Ref<Object> startPos;
    Ref<Object> endPos;
    float speed = 0;  ///< metres a second
    bool isMove = false;
    float timer = -2;  ///< seconds until it may drive

    /// Sets off from its start.
    void Activated();

    void TriggerEntered(Collider& other) override { Notice(other); }
    void TriggerStayed(Collider& other) override { Notice(other); }
    void TriggerExited(Collider& other) override;

private:
    struct Obstacle {
        Ref<Object> object;
        double lastSeen = 0;
    };

    void Started() override { Activated(); }
    void Update() override;
    void Notice(const Collider& other);
    template <class IsGone>
    void ForgetObstacles(IsGone isGone);
    void SpinWheels(bool value);

    std::vector<Obstacle> obstacles;
    bool wheelsSpin = true;
};

/// On the root of the traffic. It sends off a car for each that arrives; the first letter of a car's name
/// tells its group.
class CarManager : public Component {
public:
    std::vector<Ref<Object>> cars;  ///< its children are appended when it starts

    /// Parks the car, and sends off the first of its group, even one that is under way.
    void Addlist(Object& car);
    void DeleteList(int i);

private:
    void Started() override;
};

class Service : public Component {
public:
    void ServeMeal(CharacterStack& /*stack*/, bool /*isAI*/) {}
};

}  // namespace spud
