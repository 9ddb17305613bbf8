/*
 * Builds a panel with three variants side by side, each a card to preview it and a button below to
 * get it, and wires them to a BuyWithOptions. Cards take their column from the number of marks
 * made so far, so they have to be added from left to right, the two free ones before the premium
 * one. A tap on a card moves the mark by itself, apart from whatever BuyWithOptions does with the
 * same button.
 */
#include "content/restaurant/options_panel.h"

#include "content/restaurant/restaurant_parts.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "idle/building/buy_with_options.h"

namespace spud {
namespace {

using namespace palette;

const Vec2 kWindowSize{960, 720};
const Vec2 kCardSize{280, 370};
// Three cards take 2 * 300 + 280 = 880 of the window's 960, which leaves 40 at either side.
constexpr float kCardPitch = 300;

/// Marks the card whose variant is on show: the first, whenever the panel opens.
class PreviewMark : public Component {
public:
    std::vector<Ref<Object>> marks;

    void MoveTo(size_t card) {
        // The index in `marks` is the card's column. One past the end would hide them all, and an
        // empty list is left alone.
        for (size_t i = 0; i < marks.size(); ++i) marks[i]->SetActive(i == card);
    }

private:
    void Enabled() override { MoveTo(0); }
};

struct OptionCard {
    Button& preview;
    Image& background;
    Image& picture;
    Image& namePlate;
};

// Columns 0, 1 and 2 give -300, 0 and 300. The cast comes before the subtraction because an
// unsigned 0 - 1 would wrap.
float ColumnX(size_t column) { return (static_cast<float>(column) - 1) * kCardPitch; }

OptionCard AddOptionCard(Object& window, PreviewMark& mark, std::string_view title, Color color) {
    // Read before this card's own mark is added; afterwards it would be one too high.
    const size_t column = mark.marks.size();
    Object& root =
        AddWidget(window, "Preview" + std::to_string(column + 1),
                  At(kTopCenter, {ColumnX(column), -kPanelHeader - 10 - kCardSize.y / 2}, kCardSize));
    // The negative margin makes the plate 14 larger than the card all round, so it shows as a
    // green rim. It is beside the card in the tree, not in it, so it is no part of the button's
    // face.
    mark.marks.emplace_back(AddPlate(root, "Mark", Fill({-14, -14}), kGreen, 50).Owner());
    Object& card = AddCard(root, "Card", Fill(), color);
    Image& background =
        AddImage(card, "Background", "glow", Centered({268, 268}, {0, 36}), kWhite.WithAlpha(0.7f));
    Image& picture = AddImage(card, "Picture", {}, Centered({268, 268}, {0, 36}));
    Image& plate = AddPlate(card, "NamePlate", At(kBottomCenter, {0, 50}, {240, 60}), kInk, 30);
    AddLabel(plate.Owner(), "Name", title, Fill({12, 0}), 40);

    Button& preview = root.Add<Button>();
    preview.face = card;
    preview.sinkDepth = 6;
    // `column` is copied because the local is gone by the time of a click. `mark` is held by
    // reference, and sits on the panel's root above this button.
    preview.onClick.Subscribe(mark, [&mark, column] { mark.MoveTo(column); });
    return {preview, background, picture, plate};
}

// Centred 136 above the window's foot and 144 high, so it covers 64 to 208.
Placement BelowCard(size_t column) { return At(kBottomCenter, {ColumnX(column), 136}, {kCardSize.x, 144}); }

void AddFreeOptions(Object& window, BuyWithOptions& options, PreviewMark& mark) {
    const OptionCard first = AddOptionCard(window, mark, "CLASSIC", kGlass);
    options.upgrade1InspectBtn = first.preview;
    options.upgrade1Image = first.picture;
    options.upgrade1Btn = AddButton(window, "Option1", BelowCard(0), kGreen, "", "GET").button;

    const OptionCard second = AddOptionCard(window, mark, "COOL", kGlass);
    options.upgrade2InspectBtn = second.preview;
    options.upgrade2Image = second.picture;
    options.upgrade2Btn = AddButton(window, "Option2", BelowCard(1), kGreen, "", "GET").button;
}

// Has to follow AddFreeOptions: its card then gets column 2, which the fixed BelowCard(2) counts
// on.
void AddPremiumOption(Object& window, BuyWithOptions& options, PreviewMark& mark) {
    const OptionCard card = AddOptionCard(window, mark, "DELUXE", kYellow);
    Whirl(card.background.Owner(), 20);
    options.upgrade3InspectBtn = card.preview;
    options.upgrade3Image = card.picture;
    options.upgrade3BackgroundImage = card.background;
    options.upgrade3DescriptionBg = card.namePlate;
    Image& crown = AddIcon(*card.preview.face, "Crown", "crown", At(kTopLeft, {40, -26}, {96, 96}));
    crown.Owner().Add<Sway>(8.0f);
    options.upgrade3PremiumIconImage = crown;

    const ButtonParts video = AddVideoButton(window, "Option3", BelowCard(2), "GET");
    options.upgrade3Btn = video.button;
    options.upgrade3GetButtonBg = video.face.Get<Image>();
    options.moneyIcon = video.icon->Owner().Add<CanvasGroup>();
    options.loadingCircle =
        AddIcon(video.root, "Loading", "loading", At(kTopRight, {-20, -12}, {76, 76})).Owner();
    Whirl(*options.loadingCircle, 240);
}

}  // namespace

void AddOptionsPanel(RestaurantParts& parts) {
    // On an object of its own beside the panel, so that switching the panel's root off does not
    // switch this off too.
    auto& options = parts.panels->AddChild("BuyWithOptions").Add<BuyWithOptions>();
    const PanelParts panel = AddPanel(*parts.panels, "OptionsPanel", "PICK A STYLE", kWindowSize);
    // The scene is the preview, so it is not dimmed.
    panel.root.Get<Image>()->color.a = 0;
    panel.window.SetParent(AddSafeArea(panel.root));
    // Placed again because the window has a new parent, the safe area. Its centre is at 360 + 50 =
    // 410, so its lower edge is 50 above the foot.
    panel.window.Get<Widget>()->Place(At(kBottomCenter, {0, kWindowSize.y / 2 + 50}, kWindowSize));
    options.upgradeCanvas = panel.root;
    options.closeBtn = panel.close;

    auto& mark = panel.root.Add<PreviewMark>();
    AddFreeOptions(panel.window, options, mark);
    AddPremiumOption(panel.window, options, mark);
    panel.root.SetActive(false);
}

}  // namespace spud
