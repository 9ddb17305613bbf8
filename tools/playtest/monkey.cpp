#include "playtest/monkey.h"

#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "platform/ui/floating_stick.h"
#include "platform/ui/interface.h"
#include "playtest/scene_query.h"
#include "playtest/stick_walker.h"
#include "shell/game_components.h"
#include "shell/lists.h"

namespace spud {
namespace {

bool CanWalk() { return GameComponents::Instance() && Registry().floatingJoystick->IsRunning(); }

/// With the same chance as other buttons, these would end every visit to the restaurant within seconds, and
/// keep the monkey in the developer console for half of its time.
bool LeadsAway(const Object& button) {
    const Ref<Object> wayOut = GameComponents::Instance() ? Registry().potatoSceneUI : nullptr;
    return button.name == "ConsoleButton" || (wayOut && button.IsUnder(*wayOut));
}

/// The active triggers, in a list for each tag, so that a hundred bills weigh no more than the one bin.
std::vector<std::vector<Object*>> ZonesByTag() {
    const auto isZone = [](Object& object) {
        const Ref<Collider> collider = object.IsActive() ? object.Get<Collider>() : nullptr;
        return collider && collider->isTrigger && collider->IsEnabled();
    };
    std::vector<std::vector<Object*>> kinds;
    for (Object* zone : ObjectsWhere(isZone)) {
        const auto kind = std::find_if(kinds.begin(), kinds.end(),
                                       [zone](const auto& zones) { return zones.front()->tag == zone->tag; });
        (kind == kinds.end() ? kinds.emplace_back() : *kind).push_back(zone);
    }
    return kinds;
}

}  // namespace

void Monkey::Play(double seconds) {
    const double end = Time().UnscaledNow() + seconds;
    while (Time().UnscaledNow() < end) {
        CanWalk() && OneIn(4) ? Stroll(end) : Gesture(end);
        Pause(0.3f, end);
    }
}

void Monkey::Pause(float longest, double end) {
    finger.Wait(std::min<double>(random.Float(0, longest), std::max(0.0, end - Time().UnscaledNow())));
}

Vec2 Monkey::AnyPoint() { return {random.Float(0, Screen().Size().x), random.Float(0, Screen().Size().y)}; }

Vec2 Monkey::NextTarget() {
    if (OneIn(2)) return AnyPoint();
    std::vector<Object*> buttons = ObjectsWhere([](Object& o) { return o.IsActive() && o.Get<Button>(); });
    // Drawn first and tested then, because finding out that a button is covered is slow.
    while (!buttons.empty()) {
        const auto drawn = buttons.begin() + random.Int(0, Count(buttons));
        Object& button = **drawn;
        buttons.erase(drawn);
        if (LeadsAway(button) && !OneIn(12)) continue;
        if (IsPressableButton(button)) return *Interface::Current().PressablePoint(button);
    }
    return AnyPoint();
}

void Monkey::Stroll(double end) {
    const std::vector<std::vector<Object*>> kinds = ZonesByTag();
    if (kinds.empty()) return finger.Frame();
    const std::vector<Object*>& zones = kinds[random.Int(0, Count(kinds))];
    const Vec3 target = zones[random.Int(0, Count(zones))]->Position();
    const double givingUp = std::min(end, Time().UnscaledNow() + random.Float(1, 10));

    StickWalker walker(finger);
    while (CanWalk() && Time().UnscaledNow() < givingUp) {
        if (walker.StepTowards(target)) return Pause(3, end);
        // Something lies over the stick.
        if (CanWalk() && !Registry().floatingJoystick->IsHeld()) break;
    }
    finger.Rest();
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
