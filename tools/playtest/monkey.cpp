#include "playtest/monkey.h"

#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/ui/interface.h"
#include "playtest/scene_query.h"

namespace spud {

void Monkey::Play(double seconds) {
    const double end = Time().UnscaledNow() + seconds;
    while (Time().UnscaledNow() < end) {
        Gesture(end);
        finger.Wait(std::min<double>(random.Float(0, 0.3f), std::max(0.0, end - Time().UnscaledNow())));
    }
}

Vec2 Monkey::AnyPoint() { return {random.Float(0, Screen().Size().x), random.Float(0, Screen().Size().y)}; }

Vec2 Monkey::NextTarget() {
    if (random.Int(0, 2) == 0) return AnyPoint();
    const std::vector<Object*> buttons = ObjectsWhere(IsPressableButton);
    if (buttons.empty()) return AnyPoint();
    return *Interface::Current().PressablePoint(*buttons[random.Int(0, static_cast<int>(buttons.size()))]);
}

void Monkey::Gesture(double end) {
    enum Kind { kTap, kAnotherTap, kHold, kDrag, kKindCount };
    const int kind = random.Int(0, kKindCount);
    const Vec2 from = NextTarget();
    const Vec2 to = kind == kDrag ? AnyPoint() : from;
    const float duration = kind >= kHold ? random.Float(0.1f, 1.5f) : 0.0f;

    finger.Press(from);
    const double start = Time().UnscaledNow();
    while (Time().UnscaledNow() < std::min(start + duration, end)) {
        finger.Move(glm::mix(from, to, static_cast<float>(Time().UnscaledNow() - start) / duration));
    }
    finger.Release();
}

}  // namespace spud
