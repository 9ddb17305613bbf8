/*
 * Builds what the settings windows have in common: the gear button, a hidden panel, its social
 * buttons and the rows. AddSettingsWindow makes the window tall enough for the rows asked for, and
 * the caller then adds each one with AddSettingRow. The social buttons are bound here, whereas the
 * gear and the close button are returned for the caller to bind.
 */
#include "content/shell/settings_widgets.h"

#include "content/ui/canvases.h"
#include "content/ui/hud_layout.h"
#include "services/social_media_manager.h"
#include "shell/button_holders.h"

namespace spud {
namespace {

constexpr float kWindowWidth = 920;
constexpr float kRowWidth = 800;
constexpr float kRowHeight = 160;
constexpr float kRowPitch = 184;
constexpr float kRowsTop = kPanelHeader + 28;
constexpr float kSocialHeight = 400;
constexpr float kPastNotches = 400;  ///< how far the dimmer reaches beyond the safe area

struct SocialLook {
    const char* name;
    const char* icon;
    Color color;
};

constexpr SocialLook kSocialLooks[] = {{"YouTube", "play_screen", palette::kCoral},
                                       {"TikTok", "music", palette::kTeal},
                                       {"LinkedIn", "briefcase", palette::kBlue},
                                       {"Instagram", "camera", palette::kPurple}};

void AddSocialHeading(Object& window) {
    Object& heading = AddText(window, "Heading", "Follow us", At(kBottomCenter, {0, 358}, {300, 60})).Owner();
    for (const float x : {-280.0f, 280.0f}) {
        AddPlate(heading, "Rule", Centered({230, 8}, {x, 0}), palette::kWood.WithAlpha(0.6f), 4);
    }
}

void AddSocialButtons(Object& window) {
    Object& row = AddWidget(window, "SocialMedia", At(kBottomCenter, {0, 216}, {kRowWidth, 164}));
    // Four buttons 208 apart are centred at -312, -104, 104 and 312. Being 164 wide, they reach
    // from -394 to 394, just inside the row's 800.
    float x = -312;
    for (const SocialLook& look : kSocialLooks) {
        Object& button =
            AddIconButton(row, look.name, Centered({164, 164}, {x, 0}), look.color, look.icon).root;
        // The label hangs below its button. At 206 wide it stays clear of the next one, 208
        // further on.
        AddText(button, "Text", look.name, At(kBottomCenter, {0, -36}, {206, 48}), kSmallText);
        x += 208;
    }

    SocialMediaManager& social = row.Add<SocialMediaManager>();
    social.links = ReadSocialLinks();
    social.buttonsParent = row;
    // Needs the buttons, the links and buttonsParent in place, and must come before the loop that
    // goes through matchedButtons.
    social.MatchButtons();
    for (const Ref<Button>& button : social.matchedButtons) {
        // The handler keeps its own copy of the Ref, as the loop's reference is gone by the time
        // of a press. The button's object name picks the link, so a name in kSocialLooks is more
        // than a label.
        button->onClick.Subscribe(social, [&social, button] { social.OpenSocialMedia(button->Owner().name); });
    }
}

}  // namespace

SettingsParts AddSettingsWindow(Object& screenCanvas, int rowCount) {
    Object& holder = AddSafeArea(screenCanvas);
    holder.name = "Settings";
    const ButtonParts gear =
        AddIconButton(holder, "SettingsButton", hud::Settings(), palette::kBlue, "settings");
    gear.root.tag = kSettingsButtonTag;

    // Three rows take 552, which with the social part and the gap of 28 makes 980 plus the header.
    const float height = kRowsTop + kRowPitch * static_cast<float>(rowCount) + kSocialHeight;
    const PanelParts panel = AddPanel(holder, "SettingsUi", "SETTINGS", {kWindowWidth, height});
    // A negative inset makes the panel larger than its parent, so the dimmer also covers the
    // screen outside the safe area.
    panel.root.Get<Widget>()->Place(Fill(Vec2{-kPastNotches}));
    // A canvas of its own gives the panel its own place in the drawing order, above the HUD.
    panel.root.Add<Canvas>(canvas_order::kSettings);
    panel.root.SetActive(false);
    AddSocialHeading(panel.window);
    AddSocialButtons(panel.window);
    return {gear.button, panel};
}

Object& AddSettingRow(Object& window, std::string name, int index, std::string_view icon,
                      std::string_view caption) {
    // The row's middle, counted down from the window's top. Rows 160 high stand 184 apart, which
    // leaves gaps of 24.
    const float y = -kRowsTop - kRowHeight / 2 - kRowPitch * static_cast<float>(index);
    Object& row = AddWidget(window, std::move(name), At(kTopCenter, {0, y}, {kRowWidth, kRowHeight}));
    AddPlate(row, "Plate", Fill(), Mix(palette::kSand, palette::kCream, 0.15f), 44);
    Object& badge = AddCard(row, "Badge", At(kMiddleLeft, {88, 0}, {124, 124}), palette::kOrange, 62);
    AddIcon(badge, "Icon", icon, Fill({20, 20}));
    // The insets keep the caption clear of the badge, which ends at 150, and of the control, which
    // begins 256 from the right edge.
    AddText(row, "Caption", caption, Inset(180, 0, 270, 0), 58).alignment = kMiddleLeft;
    return row;
}

}  // namespace spud
