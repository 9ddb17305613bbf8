#pragma once

#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/render/sprite.h"
#include "platform/ui/control.h"

namespace spud {

class Text;

/// A choice from a list, which opens over everything else with one row of the control's own size for each
/// option.
class DropDown : public Control {
public:
    Event<int> onValueChanged;
    Ref<Text> caption;          ///< shows the chosen option, and lends the rows its lettering
    Sprite rowSprite;           ///< sliced
    Color frameColor = kBlack;  ///< behind and round the rows
    Color rowColor = kWhite;
    Color chosenRowColor = Hex(0xC8C8C8);

    void SetOptions(std::vector<std::string> labels);
    int Value() const { return value; }
    /// Clamped to the options.
    void SetValue(int index);
    bool IsOpen() const { return static_cast<bool>(list); }

private:
    void Created() override { Show(); }
    void Disabled() override;
    void Clicked() override;
    void BuildList(Object& root);
    Object& AddPlate(Object& root, std::string name, Vec2 position, Vec2 size, Color color) const;
    void AddRow(Object& root, int index, Vec2 position);
    void Close();
    void Show();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

}  // namespace spud
