#include "playtest/stick_walker.h"

#include <fmt/core.h>

#include "idle/player/joystick_control.h"
#include "platform/core/game_clock.h"
#include "platform/navigation/navigation.h"
#include "platform/ui/floating_stick.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"

namespace spud {
namespace {

const Vec2 kThumb{540, 420};
constexpr double kPatience = 60;    // seconds
constexpr double kStallTime = 0.4;  // seconds
constexpr float kArrival = 0.12f;   // metres
/// Metres. The player is wider than the mesh allows for, so it cannot get right up to a corner.
constexpr float kCornerReach = 0.45f;

struct Heading {
    Vec3 point;
    bool isLastLeg;
};

/// The last leg is straight, since a pad may lie where the mesh keeps room for its furniture.
Heading NextHeading(Vec3 from, Vec3 target) {
    const std::vector<Vec3> path = Navigation().FindPath(from, target);
    if (path.empty() || FlatDistance(from, target) < FlatDistance(path.back(), target) + 2 * kCornerReach) {
        return {target, true};
    }
    for (size_t i = 1; i < path.size(); ++i) {
        if (FlatDistance(from, path[i]) > kCornerReach) return {path[i], false};
    }
    return {target, true};
}

}  // namespace

bool StickWalker::StepTowards(Vec3 target) {
    constexpr float kLargestThing = 3;  // metres from its middle
    const GameComponents& registry = Registry();
    const Vec3 position = registry.player->Position();
    const float distance = FlatDistance(position, target);
    const Heading heading = NextHeading(position, target);
    const bool blocked = IsBlocked(position);
    if (distance < kArrival || (blocked && heading.isLastLeg && distance < kLargestThing)) {
        finger.Rest();
        stalledFor = detourLeft = 0;
        detours = 0;
        return true;
    }
    if (blocked) StartDetour();

    const FloatingStick& stick = *registry.floatingJoystick;
    if (!stick.IsRunning()) {
        finger.Rest();
    } else if (!stick.IsHeld()) {
        finger.Press(kThumb);
    } else {
        // Eases off, so that a long frame does not overshoot.
        const auto stride = static_cast<float>(registry.joystickControl->MovementSpeed() * finger.FrameTime());
        const float push = std::clamp(distance / (stride * Time().Scale()), 2 * stick.deadZone, 1.0f);
        finger.Move(kThumb +
                    OnGround(Veer(Normalized(Flattened(heading.point - position)))) * push * stick.radius);
    }
    return false;
}

/// The mesh knows nothing of barriers, nor of the player's width. Each try goes the other way round, and the
/// tries get longer before they start again.
void StickWalker::StartDetour() {
    constexpr int kTries = 6;
    detours = detours % kTries + 1;
    detourLeft = 0.15 * detours;
    stalledFor = 0;
}

Vec3 StickWalker::Veer(Vec3 direction) {
    if (detourLeft <= 0) return direction;
    detourLeft -= finger.FrameTime();
    return AngleAxis(detours % 2 == 0 ? 100.0f : -100.0f, kUp) * direction;
}

bool StickWalker::IsBlocked(Vec3 position) {
    stalledFor += finger.FrameTime();
    if (!Registry().floatingJoystick->IsHeld() || !(FlatDistance(position, lastProgress) < kArrival)) {
        lastProgress = position;
        stalledFor = 0;
    }
    return stalledFor > kStallTime;
}

void StickWalker::WalkTo(Vec3 target) {
    const double end = Time().UnscaledNow() + kPatience;
    while (GameComponents::Instance()) {
        if (StepTowards(target)) return;
        if (Time().UnscaledNow() < end) continue;
        finger.Release();
        const Vec3 reached = Registry().player->Position();
        throw PlayError(fmt::format("got no further than x {:.1f}, z {:.1f}", reached.x, reached.z));
    }
    throw PlayError("there is no stick outside the restaurant");
}

}  // namespace spud
