/*
 * Builds the developer console's canvas and hands its controls to one UAConsoleManager.
 * AddDeveloperConsole makes the manager, the opening button and a hidden panel, then fills the
 * panel's window from top to bottom with five captioned rows and a plate of readouts. The helpers
 * store references to their controls in the manager; the level button is instead bound directly to
 * its method.
 */
#include "content/shell/console_panel.h"

#include "content/ui/canvases.h"
#include "content/ui/inputs.h"
#include "content/ui/panels.h"
#include "platform/scene/world.h"
#include "services/developer_console.h"

namespace spud {
namespace {

// The window is 960 wide, so this leaves 60 free at each side.
constexpr float kInnerWidth = 840;
constexpr float kRowPitch = 156;
constexpr float kControlWidth = 440;

/// A line of the window, `index` from the top, with its caption on the left.
Object& AddConsoleRow(Object& window, int index, std::string_view caption) {
    // Measured down from the window's top to the row's middle: row 2 lies 84 + 312 = 396 below the
    // header.
    const float y = -kPanelHeader - 84 - kRowPitch * static_cast<float>(index);
    Object& row = AddWidget(window, "Row", At(kTopCenter, {0, y}, {kInnerWidth, kMinTouchSize}));
    AddText(row, "Caption", caption, Inset(0, 0, kControlWidth + 16, 0)).alignment = kMiddleLeft;
    return row;
}

/// The middle of a control that ends at the right edge of its row.
Vec2 FlushRight(float width) { return {-width / 2, 0}; }

Button& AddOpenButton(Object& canvas) {
    const Vec2 size{kMinTouchSize};
    // Half the size as the offset puts the square flush with the corner of the safe area. The icon
    // is smaller than the button and sits 12 nearer to the corner than its middle.
    Object& root = AddWidget(AddSafeArea(canvas), "ConsoleButton", At(kBottomLeft, size / 2.0f, size));
    AddIcon(root, "Icon", "console", Centered({56, 56}, {-12, -12})).color = kWhite.WithAlpha(0.4f);
    return root.Add<Button>();
}

void AddSpeedRow(Object& row, UAConsoleManager& console) {
    Slider& slider = AddSlider(row, "SpeedSlider", kMiddleRight, FlushRight(520), 520);
    slider.minValue = UAConsoleManager::kMinSpeed;
    slider.maxValue = UAConsoleManager::kMaxSpeed;
    slider.step = 0.1f;
    console.slider = slider;
    // The slider fills the row from 320 to 840 and this plate covers 178 to 302, so the caption
    // has to end before 178.
    Object& plate =
        AddPlate(row, "SpeedValue", At(kMiddleLeft, {240, 0}, {124, 76}), palette::kInk, 24).Owner();
    console.sliderValueText = AddLabel(plate, "Text", "1");
}

void AddLevelRow(Object& row, UAConsoleManager& console) {
    // AddConsoleRow has just made this child, so Find can't come back empty. The caption moves to
    // the upper part of the row to make room for the note below it.
    Text& caption = *row.Find("Caption")->Get<Text>();
    caption.Owner().Get<Widget>()->Place(Inset(0, 56, kControlWidth + 16, 8));
    AddText(row, "Note", "2 is level 1", Inset(0, 8, kControlWidth + 16, 76), kSmallText).alignment =
        kMiddleLeft;

    // Field and button share kControlWidth: counted from the right edge, the button takes 0 to 144
    // and the field 160 to 440.
    console.levelInput = AddTextField(row, "LevelInput", kMiddleRight, {-300, 0}, 280, "Number");
    console.levelInput->maxLength = 12;
    const Placement spot = At(kMiddleRight, FlushRight(144), {144, kMinTouchSize});
    Button& load = AddButton(row, "LoadLevelButton", spot, palette::kBlue, "next").button;
    load.onClick.Subscribe(console, &UAConsoleManager::LoadLevel);
}

void AddReadouts(Object& window, UAConsoleManager& console) {
    // The plate's top is 570 above the window's bottom, 910 below its top. The last row's middle
    // is kPanelHeader + 708 below the top, so another row needs a taller window.
    const Placement spot = At(kBottomCenter, {0, 320}, {kInnerWidth, 500});
    Object& screen = AddPlate(window, "Readouts", spot, palette::kInk, 36).Owner();
    AddLabel(screen, "Heading", "Errors", At(kTopLeft, {96, -44}, {140, 56}), kSmallText, palette::kLilac);
    AddLabel(screen, "FpsCaption", "FPS", At(kTopRight, {-68, -44}, {90, 56}), kSmallText, palette::kLilac);
    console._fpsText =
        AddLabel(screen, "FpsText", {}, At(kTopRight, {-180, -44}, {130, 56}), kSmallText, palette::kMint);
    console._fpsText->alignment = kMiddleRight;
    AddPlate(screen, "Rule", At(kTopCenter, {0, -84}, {kInnerWidth - 56, 4}), palette::kDarkSteel, 2);

    // The insets run left, bottom, right, top; 104 at the top clears the rule, which lies 84 down.
    Text& errors = AddText(screen, "ErrorText", {}, Inset(28, 24, 28, 104), kSmallText);
    errors.color = palette::kCream;
    errors.alignment = kTopLeft;
    console.errorText = errors;
}

}  // namespace

void AddDeveloperConsole(Scene& scene) {
    Object& canvas = MakeScreenCanvas(scene.Add("UAConsole"), canvas_order::kConsole);
    // Sits on the canvas rather than on the panel, so hiding the panel does not switch the manager
    // off.
    UAConsoleManager& console = canvas.Add<UAConsoleManager>();
    console.openUAConsoleButton = AddOpenButton(canvas);

    const PanelParts panel = AddPanel(canvas, "ConsolePanel", "CONSOLE", {960, 1480});
    panel.root.SetActive(false);
    console.panel = panel.root;
    console.closeUAConsoleButton = panel.close;

    Object& window = panel.window;
    AddSpeedRow(AddConsoleRow(window, 0, "Speed"), console);
    console.noAdToggle =
        AddSwitch(AddConsoleRow(window, 1, "Free videos"), "NoAdToggle", kMiddleRight, FlushRight(220));
    const Placement spot = At(kMiddleRight, FlushRight(kControlWidth), {kControlWidth, kMinTouchSize});
    console.setMoneyButton =
        AddButton(AddConsoleRow(window, 2, "Money"), "SetMoneyButton", spot, palette::kGreen, "money", "+1000")
            .button;
    AddLevelRow(AddConsoleRow(window, 3, "Jump to"), console);
    // Last, so that its list opens over no other control.
    console.dropDown = AddDropDown(AddConsoleRow(window, 4, "A/B group"), "GroupDropDown", kMiddleRight,
                                   FlushRight(kControlWidth), kControlWidth, {});
    AddReadouts(window, console);
}

}  // namespace spud
