#pragma once

#include "platform/ui/control.h"

namespace spud {

class Image;

class Slider : public Control {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;
    float step = 0;      ///< values are whole steps from minValue; 0 allows any
    Ref<Object> handle;  ///< travels from the left edge of its parent's rectangle to the right
    Ref<Image> fill;

    float Value() const;
    /// Clamped to the range.
    void SetValue(float wanted);

private:
    void Created() override { Show(); }
    void PointerDown(Vec2 point) override { PointerDragged(point); }
    void PointerDragged(Vec2 point) override;
    Object& Track() const;
    void Show();

    float value = 0;
};

}  // namespace spud
