#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace spud {

/// A widget that a finger works. Setting a control's value from code raises its event when the value changes.
class Control : public Component {
public:
    /// When off it is drawn grey, with all below it, and still stops touches.
    bool interactable = true;
};

class Button : public Control {
public:
    /// On a release over the button that was pressed.
    Event<> onClick;
};

class Toggle : public Control {
public:
    Event<bool> onValueChanged;

    bool IsOn() const;
    void SetOn(bool on);
};

class Slider : public Control {
public:
    Event<float> onValueChanged;
    float minValue = 0;
    float maxValue = 1;

    float Value() const;
    /// Clamped to the range.
    void SetValue(float value);
};

class DropDown : public Control {
public:
    Event<int> onValueChanged;

    void SetOptions(std::vector<std::string> options);
    int Value() const;
    /// Clamped to the options.
    void SetValue(int index);
};

class TextField : public Control {
public:
    Event<std::string_view> onValueChanged;

    const std::string& GetText() const;
    void SetText(std::string_view text);
};

}  // namespace spud
