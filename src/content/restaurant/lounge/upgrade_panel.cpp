#include "content/restaurant/lounge/upgrade_panel.h"

#include "content/game_data.h"
#include "content/ui/flourishes.h"
#include "content/ui/panels.h"
#include "idle/player/upgrade_system.h"
#include "shell/game_components.h"

namespace spud {
namespace {

using namespace palette;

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

UpgradeSystemBaseManager::Upgrades AddUpgradeCard(Object& window, int index, LoungeData::RisingPrice price) {
    const UpgradeLook& look = kUpgradeLooks[index];
    Object& card = AddCard(window, look.name, Centered({288, 510}, {static_cast<float>(index - 1) * 302, -22}));
    AddText(card, "Title", look.title, At(kTopCenter, {0, -48}, {250, 64}));
    Object& picture =
        AddShadedPlate(card, "Picture", At(kTopCenter, {0, -198}, {248, 224}), look.color, 26).Owner();
    AddIcon(picture, "Glow", "glow");
    AddIcon(picture, "Icon", look.icon, Centered({168, 168}, {0, 14}));
    Object& level = AddPlate(picture, "Level", At(kBottomCenter, {0, 0}, {190, 60}), kInk, 30).Owner();
    const ButtonParts buy =
        AddButton(card, "BuyButton", At(kBottomCenter, {0, 84}, {256, kMinTouchSize}), kGreen, "money", "0");
    card.SetActive(false);
    return {.beginMoney = price.first,
            .increasingMoneyAmountPerLevel = price.step,
            .root = card,
            .levelText = AddLabel(level, "Text", "", Fill({14, 0}), 42, kYellow),
            .moneyText = buy.caption,
            .button = buy.button,
            .moneyImage = buy.icon};
}

}  // namespace

void AddUpgradePanel(RestaurantParts& parts) {
    const Vec2 size{960, 660};
    const PanelParts panel = AddPanel(*parts.panels, "UpgradePanel", "UPGRADES", size);
    // It hangs over the player's head, and leaves the stick to the thumb: walking off closes it too.
    Image& dimmer = *panel.root.Get<Image>();
    dimmer.takesTouches = false;
    dimmer.color.a = 0.35f;
    panel.window.Get<Image>()->takesTouches = true;
    panel.window.SetLocalPosition(panel.window.LocalPosition() + Vec3{0, 335, 0});
    panel.root.SetActive(false);

    auto& manager = parts.scene.Add("UpgradeSystem").Add<UpgradeSystemManager>();
    manager.upgradeCanvas = panel.root;
    manager.closeButton = panel.close;
    manager.upgradeButtonCount = std::size(kUpgradeLooks);
    for (int i = 0; i < manager.upgradeButtonCount; ++i) {
        manager.upgrades.push_back(AddUpgradeCard(panel.window, i, parts.data.lounge.desk[i]));
    }
    parts.registry.upgradeSystemManager = manager;
}

}  // namespace spud
