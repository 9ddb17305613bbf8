#include "playtest/autopilot/menus.h"

#include "playtest/finger.h"
#include "playtest/scene_query.h"

namespace spud {

void Lift(Finger& finger) {
    if (finger.IsDown()) finger.Release();
}

bool TryTap(Finger& finger, Ref<Object> button) {
    if (!button || !IsPressableButton(*button)) return false;
    finger.Tap(*button);
    return true;
}

bool TryClosePanel(Finger& finger) {
    const std::vector<Object*> buttons = ObjectsWhere([](Object& object) {
        return object.IsActive() && object.name.find("Close") != std::string::npos && IsPressableButton(object);
    });
    return !buttons.empty() && TryTap(finger, buttons.back());
}

}  // namespace spud
