#pragma once

#include "platform/core/event.h"
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace spud {

/// A widget that a finger works. Setting a control's value from code raises its event when the value changes.
/// The references to a control's visual parts are all optional.
class Control : public Component {
public:
    /// When off it is drawn grey, with all below it, and still stops touches.
    bool interactable = true;

    /// Running and interactable, and in no group that is switched off.
    bool IsUsable() const;
    bool IsHeld() const { return held; }

protected:
    // Points are on the screen.
    virtual void PointerDown(Vec2 /*point*/) {}
    virtual void PointerDragged(Vec2 /*point*/) {}
    /// Follows every PointerDown, also when the control is hidden or switched off under the finger.
    virtual void PointerUp() {}
    /// After PointerUp, when the finger was lifted over the control.
    virtual void Clicked() {}
    /// The finger that this control had to let go of is still down, and the control is usable again.
    virtual void PointerRegained(Vec2 /*point*/) {}
    /// Whether controls in the world are pressed through this one.
    virtual bool YieldsToWorld() const { return false; }

    void Hold() { held = true; }
    void Disabled() override { LetGo(); }

private:
    friend class Interface;

    void Press(Vec2 point);
    void Follow(Vec2 point, bool moved);
    void Release(bool overControl);
    void LetGo();

    bool held = false;
};

}  // namespace spud
