#include "playtest/finger.h"

#include "platform/core/input.h"
#include "platform/host/engine.h"
#include "platform/scene/object.h"
#include "platform/ui/interface.h"

namespace spud {

void Finger::Frame() {
    if (beforeFrame) beforeFrame();
    engine.Frame(frameTime);
}

void Finger::Wait(double seconds) {
    for (owed += seconds; owed >= frameTime / 2; owed -= frameTime) Frame();
}

void Finger::Press(Vec2 point) {
    // There is one finger: it has to come up before it can go down again.
    if (down) Release();
    down = true;
    position = point;
    Input().Press(point);
    Frame();
}

void Finger::Move(Vec2 point) {
    position = point;
    Input().Move(point);
    Frame();
}

void Finger::Release() {
    down = false;
    Input().Release();
    Frame();
}

void Finger::Tap(Object& object) {
    // Lifting the finger runs a frame, which may move or cover the object: it comes up before the aim is taken.
    if (down) Release();
    if (!object.IsActive()) throw PlayError(object.Path() + " is hidden");
    const std::optional<Vec2> point = Interface::Current().PressablePoint(object);
    if (!point) throw PlayError(object.Path() + " is covered, off the screen or takes no touches");
    Press(*point);
    Release();
}

}  // namespace spud
