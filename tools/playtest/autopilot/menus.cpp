#include "playtest/autopilot/menus.h"

#include "platform/ui/button.h"
#include "platform/ui/interface.h"
#include "platform/ui/widget.h"
#include "playtest/finger.h"
#include "playtest/scene_query.h"

namespace spud {

void Lift(Finger& finger) {
    if (finger.IsDown()) finger.Release();
}

bool TryTap(Finger& finger, Ref<Object> button) {
    if (!button || !IsPressableButton(*button)) return false;
    // Lifting a held finger runs a frame, which may close the panel and bring back whatever lay beneath the
    // button: it is aimed at afresh once the finger is up.
    Lift(finger);
    if (!button || !IsPressableButton(*button)) return false;
    finger.Tap(*button);
    return true;
}

namespace {

/// Whether the button has grown to its size, and something else lies over its middle.
bool IsCovered(Object& button) {
    const Rect rect = button.Get<Widget>()->ScreenRect();
    if (rect.Size().x <= 1 || rect.Size().y <= 1) return false;
    const Ref<Object> hit = Interface::Current().HitTest(rect.Center());
    return hit && hit.Get() != &button && !hit->IsUnder(button);
}

}  // namespace

bool TapOrWait(Finger& finger, Object& button) {
    if (!button.Get<Button>()->IsUsable()) return false;
    if (TryTap(finger, button)) return true;
    if (IsCovered(button)) return false;
    finger.Rest();
    return true;
}

bool TryClosePanel(Finger& finger) {
    const std::vector<Object*> buttons = ObjectsWhere([](Object& object) {
        return object.IsActive() && object.name.find("Close") != std::string::npos && IsPressableButton(object);
    });
    return !buttons.empty() && TryTap(finger, buttons.back());
}

}  // namespace spud
