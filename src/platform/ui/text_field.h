#pragma once

#include <string>
#include <string_view>

#include "platform/ui/control.h"

namespace spud {

class Text;

/// One line of typing. A tap starts it; enter or a press elsewhere ends it.
class TextField : public Control {
public:
    Event<std::string_view> onValueChanged;
    int maxLength = 32;       ///< characters
    Ref<Text> label;          ///< shows the text
    Ref<Object> placeholder;  ///< shown while there is no text and no typing
    Ref<Object> caret;        ///< blinks after the text while typing

    const std::string& GetText() const { return text; }
    /// Cut to maxLength.
    void SetText(std::string_view value);
    bool IsEditing() const { return editing; }

private:
    void Created() override { Show(); }
    void Disabled() override;
    void Update() override;
    void Clicked() override { SetEditing(true); }
    void Type(std::string_view keys);
    void SetEditing(bool value);
    void Show();

    std::string text;
    bool editing = false;
};

}  // namespace spud
