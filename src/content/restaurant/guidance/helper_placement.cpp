#include "content/restaurant/guidance/helper_placement.h"

#include <utility>

#include "meta/onboarding.h"
#include "platform/core/game_clock.h"
#include "platform/render/camera.h"
#include "platform/scene/object.h"
#include "platform/ui/widget.h"

namespace spud {
namespace {

// Metres about a target: its halo, a machine or a table that stands behind its floor zone, and the sign over
// it at the top of its hop.
constexpr Vec3 kNearCorner{-2.5f, 0, -1.5f};
constexpr Vec3 kFarCorner{2.5f, 3.5f, 3};
constexpr float kMargin = 40;       // reference pixels round that, which the sign's own size takes up
constexpr float kMoveSpeed = 4000;  // reference pixels a second

Rect AroundOnScreen(Vec3 target) {
    const Camera& camera = *Camera::Main();
    Rect around{Vec2{kInfinity}, Vec2{-kInfinity}};
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 offset{corner & 1 ? kFarCorner.x : kNearCorner.x, corner & 2 ? kFarCorner.y : kNearCorner.y,
                          corner & 4 ? kFarCorner.z : kNearCorner.z};
        const Vec2 point{camera.WorldToScreen(target + offset)};
        around.min = glm::min(around.min, point - kMargin);
        around.max = glm::max(around.max, point + kMargin);
    }
    return around;
}

/// Square reference pixels that the two share.
float SharedArea(const Rect& a, const Rect& b) {
    const Vec2 shared = glm::max(glm::min(a.max, b.max) - glm::max(a.min, b.min), 0.0f);
    return shared.x * shared.y;
}

}  // namespace

float HelperPlacement::Covered(const Rect& around, float lowering) const {
    const Vec2 shift{0, drop - lowering};
    const Rect placed = card->ScreenRect();
    return SharedArea({placed.min + shift, placed.max + shift}, around);
}

float HelperPlacement::LowDrop() const { return card->ScreenRect().Center().y + drop - lowCentre; }

void HelperPlacement::LateUpdate() {
    constexpr float kNoTarget = 1e-10f;  // square metres, as the onboarding counts it
    const float lowDrop = LowDrop();
    const Vec3 target = onboarding ? onboarding->currentTarget : Vec3{0};
    if (!Camera::Main() || glm::dot(target, target) < kNoTarget) {
        isLow = false;
    } else {
        const Rect around = AroundOnScreen(target);
        // It moves only to a place that covers clearly less, so that it does not swing to and fro over a large
        // target, and it stays where it covers nothing.
        constexpr float kClearlyLess = 0.7f;
        if (Covered(around, isLow ? 0 : lowDrop) < Covered(around, isLow ? lowDrop : 0) * kClearlyLess)
            isLow = !isLow;
    }
    const float next = MoveTowards(drop, isLow ? lowDrop : 0, kMoveSpeed * Time().UnscaledDelta());
    if (std::exchange(drop, next) != next) Owner().Get<Widget>()->SetAnchoredPosition({0, -drop});
}

}  // namespace spud
