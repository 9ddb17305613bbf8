/*
 * Moves cars from startPos to endPos, holding one still while obstacles are in its trigger and for
 * a moment after. An arriving car goes back to its start and to the CarManager, which parks it and
 * activates the next of its group. Trigger calls maintain the obstacle list, and Update drops the
 * entries they no longer refresh.
 */
#include "idle/customers/traffic.h"

#include "idle/tags.h"
#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "shell/lists.h"

namespace spud {

namespace {
constexpr float kMoveOffDelay = 1.2f;  ///< seconds after the last obstacle has left
/// Seconds, and several physics steps. An obstacle that is switched off or destroyed reports no exit; it just
/// stops being seen.
constexpr float kMemory = 0.1f;
}  // namespace

void Car::Activated() {
    obstacles.clear();
    timer = -kMoveOffDelay;
    Owner().SetPosition(startPos->Position());
    isMove = true;
}

void Car::Notice(const Collider& other) {
    Object& object = other.Owner();
    if (!object.HasTag(kTag) && !object.HasTag(Tags::Player)) return;
    // Replaces the entry, so an obstacle is held once and each sighting renews its time.
    std::erase_if(obstacles, [&object](const Obstacle& known) { return known.object == object; });
    obstacles.push_back({object, Time().Now()});
    isMove = false;
}

template <class IsGone>
void Car::ForgetObstacles(IsGone isGone) {
    // Losing the last obstacle is what starts the delay. Without the first test an empty list
    // would restart it every frame, and the car would never drive.
    if (std::erase_if(obstacles, isGone) == 0 || !obstacles.empty()) return;
    timer = kMoveOffDelay;
    isMove = true;
}

void Car::TriggerExited(Collider& other) {
    ForgetObstacles([&other](const Obstacle& known) { return known.object == other.Owner(); });
}

void Car::Update() {
    ForgetObstacles([](const Obstacle& known) { return Time().Now() - known.lastSeen > kMemory; });
    const Vec3 position = Owner().Position();
    const bool arrived = LengthSquared(position - endPos->Position()) < 1e-10f;
    const bool drives = isMove && timer <= 0;
    SpinWheels(drives);
    if (arrived) {
        Owner().SetPosition(startPos->Position());
        Owner().GetInParent<CarManager>()->Addlist(Owner());
    } else if (drives) {
        Owner().SetPosition(MoveTowards(position, endPos->Position(), speed * Time().Delta()));
    } else {
        timer -= Time().Delta();
    }
}

void Car::SpinWheels(bool value) {
    if (std::exchange(wheelsSpin, value) == value) return;
    for (const Object* child : Owner().Children()) {
        if (const Ref<Spin> wheel = child->Get<Spin>()) wheel->SetEnabled(value);
    }
}

void CarManager::Started() { cars.insert(cars.end(), Owner().Children().begin(), Owner().Children().end()); }

void CarManager::Addlist(Object& car) {
    car.SetActive(false);
    cars.emplace_back(car);
    // The arriving car is already in the list, so the search cannot fail. With B1 and A2 listed,
    // the arrival of A1 gives B1, A2, A1; A2 sets off, and B1, A1 remain.
    const auto next = std::find_if(cars.begin(), cars.end(),
                                   [&car](const Ref<Object>& other) { return other->name[0] == car.name[0]; });
    (*next)->SetActive(true);
    (*next)->Get<Car>()->Activated();
    DeleteList(static_cast<int>(next - cars.begin()));
}

void CarManager::DeleteList(int i) {
    if (i >= 0 && i < Count(cars)) cars.erase(cars.begin() + i);
}

}  // namespace spud
