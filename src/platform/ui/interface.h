#pragma once

#include <optional>
#include <vector>

#include "platform/core/ambient.h"
#include "platform/ui/canvas_stack.h"

namespace spud {

class Control;
struct Pointer;

/// Runs the canvases: keeps them fitted to the screen, hands the finger to their controls, and paints them.
class Interface : public Ambient<Interface> {
public:
    void Register(Canvas& canvas) { canvases.Add(canvas); }

    /// The frame's interface events. A press that no widget takes goes to the collider under it, and a control
    /// in the world shares its press with a collider on its own object.
    void HandleInput();
    /// Replaces what `overlay` holds.
    void Paint(Overlay& overlay);

    /// The control that a press at this point would reach, or else the widget that would stop it.
    Ref<Object> HitTest(Vec2 screenPoint);
    /// A point at which a press would reach this object or the control that it is part of, as near its centre
    /// as can be found. There is none when it is hidden, covered or off the screen.
    std::optional<Vec2> PressablePoint(Object& object);

private:
    void FollowScreen();
    void BeginPress(Vec2 point);
    void ContinuePress(const Pointer& pointer);
    void EndPress(Vec2 point);

    CanvasStack canvases;
    Vec2 fittedSize{0, 0};
    Rect fittedSafeArea;
    std::vector<Ref<Control>> pressedControls;  ///< all on one object
    Ref<Object> pressedCollider;
};

}  // namespace spud
