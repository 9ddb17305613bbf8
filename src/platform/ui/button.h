#pragma once

#include "platform/core/color.h"
#include "platform/ui/control.h"

namespace spud {

class Button : public Control {
public:
    /// On a release over the button that was pressed.
    Event<> onClick;
    /// Clicks as the finger goes down instead, so that a drag counts too.
    bool actsOnPress = false;
    Ref<Object> face;      ///< sinks while the button is held
    float sinkDepth = 10;  ///< in the units of the face's parent
    /// Laid over the face's own graphics while the button is held (over the button's, when it has no face).
    Color pressedColor = kWhite;

private:
    void PointerDown(Vec2 point) override;
    void PointerUp() override { SinkTo(0); }
    void Clicked() override;
    void SinkTo(float depth);

    float sunk = 0;
};

class Toggle : public Control {
public:
    Event<bool> onValueChanged;
    Ref<Object> onVisual;   ///< shown only while on
    Ref<Object> offVisual;  ///< shown only while off

    bool IsOn() const { return on; }
    void SetOn(bool value);

private:
    void Created() override { Show(); }
    void Clicked() override { SetOn(!on); }
    void Show();

    bool on = false;
};

}  // namespace spud
