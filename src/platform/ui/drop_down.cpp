/*
 * Keeps a chosen index into the labels, and builds the open list anew as an object tree on each
 * opening click. Picking a row, pressing outside, setting new options and disabling the control
 * all end in Close, which destroys that tree. A row closes the list before it sets the value, so
 * handlers of onValueChanged find IsOpen already false.
 */
#include "platform/ui/drop_down.h"

#include "platform/core/display.h"
#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/projection.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace spud {

namespace {

constexpr float kBeyondScreen = 100000;  ///< a side that covers the screen from anywhere on it
const Vec2 kLabelMargin{24, 0};
constexpr float kFrameWidth = 6;

}  // namespace

void DropDown::SetOptions(std::vector<std::string> labels) {
    Close();
    options = std::move(labels);
    // Fits the old choice to the new labels: index 4 with three labels becomes 2 and raises the
    // event, while an index that still fits only refreshes the caption.
    SetValue(value);
}

void DropDown::SetValue(int index) {
    // The upper limit is applied first, so with no options the index becomes -1 and then 0. The
    // value is therefore never negative, but it is a valid index only while there are options.
    const int before = std::exchange(value, std::max(0, std::min(index, static_cast<int>(options.size()) - 1)));
    Show();
    if (value != before) onValueChanged.Raise(value);
}

void DropDown::Disabled() {
    Control::Disabled();
    Close();
}

void DropDown::Clicked() {
    if (!list && !options.empty()) list = Instantiate([this](Object& root) { BuildList(root); }, Owner());
}

void DropDown::BuildList(Object& root) {
    root.name = "List";
    root.Add<Widget>();
    root.Add<Canvas>(std::numeric_limits<int>::max());
    auto& outside = AddWidget(root, "Outside", At(kCenter, {0, 0}, Vec2{kBeyondScreen})).Add<Button>();
    outside.actsOnPress = true;
    outside.onClick.Subscribe(*this, &DropDown::Close);

    const int count = static_cast<int>(options.size());
    const Rect rect = RectOf(Owner());
    const Rect onScreen = ScreenBoxOf(Owner(), rect);
    // Rows hang below the control if all of them stay above the bottom of the safe area. Four rows
    // of 50 under a control whose bottom is at 180 would reach -20, so with a safe area from 0
    // they open above.
    const bool fitsBelow = onScreen.min.y - onScreen.Size().y * count >= Screen().SafeArea().min.y;
    const int firstRow = fitsBelow ? -1 : count;
    // Halfway between the first and last row, in row heights from the control's centre. Four rows
    // below lie at -1 to -4 with the middle at -2.5; above they lie at 4 to 1 with the middle at
    // 2.5.
    const Vec2 middle{0, rect.Size().y * (firstRow - (count - 1) / 2.0f)};
    AddPlate(root, "Frame", middle, rect.Size() * Vec2{1, count} + 2 * kFrameWidth, frameColor);
    for (int i = 0; i < count; ++i) AddRow(root, i, {0, rect.Size().y * (firstRow - i)});
}

Object& DropDown::AddPlate(Object& root, std::string name, Vec2 position, Vec2 size, Color color) const {
    auto& plate = AddWidget(root, std::move(name), At(kCenter, position, size)).Add<Image>();
    plate.sprite = rowSprite;
    plate.type = ImageType::Sliced;
    plate.color = color;
    return plate.Owner();
}

void DropDown::AddRow(Object& root, int index, Vec2 position) {
    const Color color = index == value ? chosenRowColor : rowColor;
    Object& row = AddPlate(root, options[index], position, RectOf(Owner()).Size(), color);
    row.Add<Button>().onClick.Subscribe(*this, [this, index] {
        Close();
        SetValue(index);
    });

    auto& label = AddWidget(row, "Label", Fill(kLabelMargin)).Add<Text>();
    label.SetText(options[index]);
    if (!caption) return;
    label.fontSize = caption->fontSize;
    label.color = caption->color;
    label.outline = caption->outline;
    label.outlineWidth = caption->outlineWidth;
}

void DropDown::Close() { Destroy(std::exchange(list, nullptr)); }

void DropDown::Show() {
    if (caption) caption->SetText(options.empty() ? std::string_view() : options[value]);
}

}  // namespace spud
