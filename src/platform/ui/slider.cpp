/*
 * Maps a number in a range to a fill amount and a handle position, and pointer positions back to
 * numbers. A press or drag becomes a share of the track's width and goes through SetValue. That
 * snaps, clamps and redraws before it raises the event, so handlers find the slider up to date.
 */
#include "platform/ui/slider.h"

#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/projection.h"
#include "platform/ui/widget.h"

namespace spud {

float Slider::Value() const { return glm::clamp(value, minValue, maxValue); }

void Slider::SetValue(float wanted) {
    if (std::isnan(wanted)) return;
    // Snapping can leave the range, so the clamp comes after it: from 0 to 1 in steps of 0.6, a
    // wanted 1 rounds to 1.2 and ends at 1.
    if (step > 0) wanted = minValue + std::round((wanted - minValue) / step) * step;
    const float before = Value();
    value = glm::clamp(wanted, minValue, maxValue);
    Show();
    if (value != before) onValueChanged.Raise(value);
}

void Slider::PointerDragged(Vec2 point) {
    const std::optional<Vec2> local = ScreenToLocal(Track(), point);
    const Rect track = RectOf(Track());
    if (local) SetValue(glm::mix(minValue, maxValue, (local->x - track.min.x) / track.Size().x));
}

Object& Slider::Track() const { return handle ? *handle->Parent() : Owner(); }

void Slider::Show() {
    const float share = maxValue > minValue ? (Value() - minValue) / (maxValue - minValue) : 0;
    if (fill) fill->SetFillAmount(share);
    if (!handle) return;
    const Rect track = RectOf(Track());
    Vec3 position = handle->LocalPosition();
    position.x = glm::mix(track.min.x, track.max.x, share);
    handle->SetLocalPosition(position);
}

}  // namespace spud
