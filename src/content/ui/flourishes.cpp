/*
 * Small endless or one-off motions for widgets and models. Flourish keeps the age and calls Pose
 * with it, and each kind works out its pose from that age alone, so a late frame causes no drift.
 * Pulse and Hop multiply the scale noted in Rest, which must therefore run before the first Pose.
 */
#include "content/ui/flourishes.h"

#include <cmath>

#include "platform/animation/spin.h"
#include "platform/core/game_clock.h"
#include "platform/scene/object.h"
#include "platform/tween/ease.h"

namespace spud {
namespace {

constexpr float kPopSeconds = 0.28f;
constexpr float kHopSquash = 0.14f;  ///< share of the height lost on landing

float Sine(float seconds, float period) { return std::sin(2 * kPi * seconds / period); }

}  // namespace

void Flourish::Enabled() {
    age = headStart;
    Pose(age);
}

void Flourish::Update() {
    age += Time().UnscaledDelta();
    Pose(age);
}

void Flourish::Displace(Vec3 offset) {
    // Takes back the last offset before adding the new one, so a move made by other code in
    // between is kept.
    Owner().SetLocalPosition(Owner().LocalPosition() + offset - displacement);
    displacement = offset;
}

void Pulse::Rest() { restScale = Owner().LocalScale(); }

void Pulse::Pose(float seconds) { Owner().SetLocalScale(restScale * (1 + amount * Sine(seconds, period))); }

void PopIn::Pose(float seconds) {
    // Never quite zero: a pose without size cannot be inverted.
    const float scale = std::max(Eased(Ease::OutBack, Clamp01(seconds / kPopSeconds)), 0.001f);
    // Once the pop is over the scale no longer changes, and this saves writing it every frame.
    if (Owner().LocalScale().x != scale) Owner().SetLocalScale(scale);
}

void Bob::Pose(float seconds) { Displace(reach * Sine(seconds, period)); }

void Drift::Pose(float seconds) { Displace(path * Repeat(seconds / period, 1)); }

void Hop::Rest() { restScale = Owner().LocalScale(); }

void Hop::Pose(float seconds) {
    // The absolute value folds a sine of twice the period into one hop per period.
    const float arc = std::abs(Sine(seconds, 2 * period));
    Displace(kUp * height * arc);
    // On the ground the squash is the full 0.14. It turns negative in the air, to -0.042 at the
    // top, which stretches the body.
    const float squash = kHopSquash * (Clamp01(1 - 2.5f * arc) - 0.3f * arc);
    Owner().SetLocalScale(restScale * Vec3{1 + squash, 1 - squash, 1 + squash});
}

void Sway::Pose(float seconds) { Owner().SetLocalEulerAngles({0, 0, degrees * Sine(seconds, period)}); }

void Whirl(Object& widget, float degreesPerSecond) {
    widget.Add<Spin>(Vec3{0, 0, -degreesPerSecond}).useUnscaledTime = true;
}

}  // namespace spud
