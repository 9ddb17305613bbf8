#include "content/restaurant/lounge/upgrade_panel.h"

#include "content/game_data.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/panels.h"
#include "idle/player/idle_character_upgrade.h"
#include "idle/player/upgrade_system.h"
#include "platform/core/format.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

constexpr Vec2 kWindowSize{960, 680};
constexpr Vec2 kCardSize{288, 544};
constexpr float kCardPitch = 302;

struct UpgradeLook {
    const char* name;
    std::string_view title;
    std::string_view icon;
    Color color;
};
constexpr UpgradeLook kUpgradeLooks[] = {
    {"SpeedUpgrade", "SPEED", "speed", kGlass},
    {"IncomeUpgrade", "INCOME", "income", kMint},
    {"CapacityUpgrade", "CARRY", "stack", kLilac},
};

/// What one more level adds, in the player's own steps.
std::string GainOf(int index, const IdleCharacterUpgrade& steps) {
    switch (index) {
        case 0:
            return "+" + FormatFloat(steps.speedUpgrade) + " m/s";
        case 1:
            return "+$" + std::to_string(steps.moneyIncomeUpgrade) + " a bill";
        default:
            return "+" + std::to_string(steps.stackUpgrade) + " in hand";
    }
}

/// The title, the thing itself on its rays, and its level on a pill across the lower edge.
Object& AddPicture(Object& card, const UpgradeLook& look) {
    Object& picture =
        AddShadedPlate(card, "Picture", At(kTopCenter, {0, -141}, {256, 250}), look.color, 28).Owner();
    AddSunburst(picture, Centered({236, 236}, {0, -6}), kWhite.WithAlpha(0.55f));
    AddIcon(picture, "Glow", "glow", Centered({230, 230}, {0, -6}));
    AddIcon(picture, "Icon", look.icon, Centered({150, 150}, {0, -8})).Owner().Add<Bob>(Vec3{0, 6, 0}, 1.8f);
    AddLabel(picture, "Title", look.title, At(kTopCenter, {0, -34}, {240, 56}), 46);
    return AddPlate(picture, "Level", At(kBottomCenter, {0, 0}, {176, 64}), kInk, 32).Owner();
}

/// Says what the next level brings, above the price of it.
void AddGain(Object& card, const UpgradeLook& look, std::string_view gain) {
    Object& plate =
        AddPlate(card, "Gain", At(kTopCenter, {0, -340}, {256, 64}), look.color.WithAlpha(0.5f), 30).Owner();
    AddIcon(plate, "Arrow", "upgrade", At(kMiddleLeft, {32, 0}, Vec2{50}));
    AddText(plate, "Text", gain, Inset(64, 0, 8, 0), 40).wrap = false;
}

UpgradeSystemBaseManager::Upgrades AddUpgradeCard(Object& window, int index, LoungeData::RisingPrice price,
                                                  const IdleCharacterUpgrade& steps) {
    const UpgradeLook& look = kUpgradeLooks[index];
    Object& card =
        AddCard(window, look.name, Centered(kCardSize, {static_cast<float>(index - 1) * kCardPitch, -32}));
    card.Add<PopIn>(0.06f * static_cast<float>(index + 1));
    Object& level = AddPicture(card, look);
    AddGain(card, look, GainOf(index, steps));
    const ButtonParts buy =
        AddButton(card, "BuyButton", At(kBottomCenter, {0, 88}, {256, kMinTouchSize}), kGreen, "money", "0");
    card.SetActive(false);
    return {.beginMoney = price.first,
            .increasingMoneyAmountPerLevel = price.step,
            .root = card,
            .levelText = AddLabel(level, "Text", "", Fill({14, 0}), 42, kYellow),
            .moneyText = buy.caption,
            .button = buy.button,
            .moneyImage = buy.icon};
}

/// From the screen's top to the window's: the ribbon, which stands half above it, clears the counters.
float BelowHud() {
    const Placement lowest = hud::GemPill();
    return -lowest.position.y + lowest.size.y / 2 + 76;
}

}  // namespace

void AddUpgradePanel(RestaurantParts& parts) {
    const PanelParts panel = AddPanel(*parts.panels, "UpgradePanel", "UPGRADES", kWindowSize);
    // It hangs over the player's head, and leaves the stick to the thumb: walking off closes it too.
    Image& dimmer = *panel.root.Get<Image>();
    dimmer.takesTouches = false;
    dimmer.color.a = 0.35f;
    panel.window.Get<Image>()->takesTouches = true;
    // Held from the top rather than the middle, so that it keeps under the HUD on the tallest screens too.
    panel.window.Get<Widget>()->Place(At(kTopCenter, {0, -BelowHud() - kWindowSize.y / 2}, kWindowSize));
    panel.root.SetActive(false);

    auto& manager = parts.scene.Add("UpgradeSystem").Add<UpgradeSystemManager>();
    manager.upgradeCanvas = panel.root;
    manager.closeButton = panel.close;
    manager.upgradeButtonCount = std::size(kUpgradeLooks);
    const IdleCharacterUpgrade& steps = *parts.registry.player->Get<IdleCharacterUpgrade>();
    for (int i = 0; i < manager.upgradeButtonCount; ++i) {
        manager.upgrades.push_back(AddUpgradeCard(panel.window, i, parts.data.lounge.desk[i], steps));
    }
    parts.registry.upgradeSystemManager = manager;
}

}  // namespace spud
