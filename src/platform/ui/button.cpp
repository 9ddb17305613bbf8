/*
 * Sinks a button's face while it is held, raises its click at press or at release, and switches a
 * toggle's visuals.
 */
#include "platform/ui/button.h"

#include "platform/scene/object.h"

namespace spud {

void Button::PointerDown(Vec2 /*point*/) {
    SinkTo(sinkDepth);
    if (actsOnPress) onClick.Raise();
}

void Button::Clicked() {
    if (!actsOnPress) onClick.Raise();
}

void Button::SinkTo(float depth) {
    // Moves by the change in depth alone, so any other movement of the face is kept.
    if (face) face->SetLocalPosition(face->LocalPosition() - kUp * (depth - sunk));
    sunk = depth;
}

void Toggle::SetOn(bool value) {
    if (value == on) return;
    on = value;
    Show();
    onValueChanged.Raise(on);
}

void Toggle::Show() {
    if (onVisual) onVisual->SetActive(on);
    if (offVisual) offVisual->SetActive(!on);
}

}  // namespace spud
