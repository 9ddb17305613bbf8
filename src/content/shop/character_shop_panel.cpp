/*
 * Builds the character shop: a 3D stage with one model per character, a sheet of cards, and a
 * select and a buy panel that share one spot. Each offer yields a model on the platform and a card
 * that refers to it, to its portrait and to the matching character on the player. AddCharacterShop
 * links these to the ShopManager and the registry. Manager and opener sit on the outer object,
 * which stays active while the panel below it is closed, so the panel can be hidden once
 * everything is wired.
 */
#include "content/shop/character_shop_panel.h"

#include "content/art/people.h"
#include "content/game_data.h"
#include "content/shop/shop_pieces.h"
#include "content/shop/shop_stage.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "economy/character_shop.h"
#include "economy/open_shop.h"
#include "platform/render/portraits.h"
#include "shell/game_components.h"
#include "shell/lists.h"

namespace spud {
namespace {

using namespace palette;

/// Under the wallet, whose counter serves the shop too.
constexpr int kCharacterShopOrder = canvas_order::kPanels + 1;
constexpr int kColumns = 3;
constexpr Color kCardTints[] = {kTeal, kYellow, kGlass, kPink, kStone};

/// On the stage's floor, between the platform and the sheet.
Placement ActionSpot(float x, float width) { return Centered({width, 144}, {x, 96}); }

Object& AddPlatformModel(Object& platform, const PersonLook& look, const std::string& name) {
    // The caption is attached to this object too, so model and caption show and hide as one. The
    // inner "Person" is looked up again by that name for the card's portrait.
    Object& model = platform.AddChild(name + "Model");
    Object& person = AddPerson(model, "Person", look).root;
    person.SetLocalEulerAngles({0, 190, 0});
    person.SetLocalScale(1.25f);
    auto& poses = model.Add<ShopPlatformCharacter>();
    poses.openWithAStartingAnim = true;
    poses.successAnimationCount = 2;
    AddShopCaption(model, name, kCharacterShopOrder + 1);
    // All models stand on the same spot, so they start hidden.
    model.SetActive(false);
    return model;
}

void AddBonuses(Object& picture, const CharacterOffer& offer) {
    float y = 36;
    const auto add = [&](std::string name, std::string_view icon, int amount) {
        // Returning before y moves on leaves no gap: with no capacity bonus, the speed pill takes
        // the lowest place at 36; with both, it goes to 100.
        if (amount == 0) return;
        AddGainPill(picture, std::move(name), icon, "+" + std::to_string(amount),
                    At(kBottomLeft, {68, y}, {128, 56}));
        y += 64;
    };
    add("CapacityBonus", "stack", offer.capacity);
    add("SpeedBonus", "speed", offer.speed);
}

BuyableCharacter& AddCharacterCard(Object& grid, const std::vector<CharacterOffer>& offers, int index,
                                   Object& model) {
    const CharacterOffer& offer = offers[index];
    Object& root = AddWidget(grid, offer.name + "Card", ShopCardCell(index, Count(offers), kColumns));
    // The shift is added on one side and taken off on the other. The insets are -30 and -30
    // without a bonus, 6 and -66 with one, so the portrait moves 36 to the right and keeps its
    // width.
    const float aside = offer.speed + offer.capacity > 0 ? 36 : 0;  // makes way for the bonuses
    const ShopCardParts face =
        AddShopCardFace(root, Inset(18, 98, 18, 18), Inset(aside - 30, 4, -aside - 30, 4),
                        kCardTints[index % std::size(kCardTints)]);
    AddBonuses(face.picture, offer);
    // A character with a level above zero starts as a darkened portrait with a lock on it.
    if (offer.level > 0) {
        face.portrait.color = kBlack.WithAlpha(0.5f);
        AddIcon(face.picture, "Lock", "lock", At(kTopRight, {-50, -54}, {92, 92}));
    }

    auto& card = root.Add<BuyableCharacter>();
    card.characterName = offer.name;
    card.characterLevel = offer.level;
    card.characterPrice = static_cast<float>(offer.price);
    card.characterObjectInPlatform = model;
    // Both states use the same picture, since the tint and the lock tell them apart. Only the
    // "Person" part is portrayed, which leaves the caption out.
    card.characterImage = card.lockedImage =
        PortraitOf(model.name, PartsOf(*model.Find("Person")), {.viewAngles = {8, 200, 0}});
    card.image = face.portrait;
    card.name = AddText(root, "Label", "", {kBottomLeft, kBottomRight, kCenter, {0, 56}, {-40, 76}}, 56);
    // Beside the pictures, which would otherwise turn grey while this card is the one pressed.
    card.button = AddWidget(root, "Preview").Add<Button>();
    return card;
}

/// It opens on the character in use.
ShopSelectButton& AddSelectPanel(Object& screen) {
    Object& panel = AddWidget(screen, "SelectPanel");
    const ButtonParts button = AddButton(panel, "SelectButton", ActionSpot(0, 480), kBlue, "check", "SELECTED");
    // Selecting the character already in use would change nothing, so the button starts disabled,
    // to match its caption.
    button.button.interactable = false;
    auto& select = panel.Add<ShopSelectButton>();
    select.button = button.button;
    select.buttonText = button.caption;
    return select;
}

ShopBuyButton& AddBuyPanel(Object& screen) {
    Object& panel = AddWidget(screen, "BuyPanel");
    // At -215 and 215 with widths of 400, the two buttons leave 30 between them and stay centred
    // as a pair.
    const ButtonParts price = AddButton(panel, "PriceButton", ActionSpot(-215, 400), kGreen, "money", "0");
    const ButtonParts video = AddVideoButton(panel, "AdButton", ActionSpot(215, 400), "FREE");
    Object& loading =
        AddImage(video.root, "LoadingCircle", "circle", At(kMiddleLeft, {74, 7}, {104, 104}), kInk).Owner();
    Whirl(AddIcon(loading, "Spinner", "loading", Fill({10, 10})).Owner(), 300);

    auto& buy = panel.Add<ShopBuyButton>();
    buy.priceButton = price.button;
    buy.priceText = price.caption;
    buy.moneyImage = price.icon;
    buy.adButton = video.button;
    // It lies over the select panel's spot, and that is the one shown first.
    panel.SetActive(false);
    return buy;
}

void AddCharacters(const RestaurantParts& parts, Object& platform, Object& sheet) {
    const std::vector<CharacterOffer>& offers = parts.data.lounge.characters;
    // Clear of the bottom edge, where a phone keeps its home bar.
    Object& grid = AddWidget(sheet, "Cards", Inset(18, 60, 18, 28));
    // Offers, player looks and the children of the player's "Characters" are matched by index
    // alone. The three must keep the same order, and there must be a look and a child for each
    // offer.
    for (int i = 0; i < Count(offers); ++i) {
        Object& model = AddPlatformModel(platform, PlayerLooks()[i], offers[i].name);
        AddCharacterCard(grid, offers, i, model).characterInScene =
            parts.registry.player->Find("Characters")->Child(i);
    }
}

OpenShop& AddOpener(RestaurantParts& parts, Object& shop) {
    const ButtonParts button =
        AddIconButton(*parts.hud, "CharacterShopButton", hud::RightSlot(1), kPurple, "character", "CHEFS");
    // On the shop object and not on the panel, so that the opener is still active while the shop
    // is closed.
    auto& opener = shop.Add<OpenShop>();
    opener.openButton = button.button;
    parts.registry.characterSelectingUI = button.root;
    parts.registry.openShop = opener;
    return opener;
}

}  // namespace

void AddCharacterShop(RestaurantParts& parts) {
    Object& shop = parts.scene.Add("CharacterShop");
    OpenShop& opener = AddOpener(parts, shop);
    Object& panel = shop.AddChild("CharacterPanel");
    opener.shop = panel;

    auto& manager = shop.Add<ShopManager>();
    // Raised to the platform's top, so that models added at this object's origin stand on it.
    manager.platformCharacters = AddShopStage(panel).AddChild("PlatformCharacters", kUp * kShopPlatformTop);
    Object& screen = AddShopScreen(panel, kCharacterShopOrder);
    AddCharacters(parts, *manager.platformCharacters, AddShopSheet(screen));
    manager.selectButtonScript = AddSelectPanel(screen);
    manager.selectButton = manager.selectButtonScript->Owner();
    manager.buyButtonScript = AddBuyPanel(screen);
    manager.buyButton = manager.buyButtonScript->Owner();
    // Possible only now that both panels exist.
    manager.buyButtonScript->selectButton = manager.selectButtonScript;
    AddShopCloseButton(AddSafeArea(screen), opener);
    parts.registry.shopManager = manager;
    // Last, when every part is in place; the shop starts closed.
    panel.SetActive(false);
}

}  // namespace spud
