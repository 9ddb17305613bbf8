/*
 * Builds the item shop: a stage for previews, a row of tabs and a sheet with one section of cards
 * per item type. AddItemShop creates the managers first, then the panel, and AddSection fills in
 * each type from the catalog and registers it with the menu manager. The managers stay outside the
 * panel, so they remain active while it is closed. Stacking matters throughout: tabs are made
 * before the sheet so that it covers their feet, and an open section shows a brighter tab of its
 * own.
 */
#include "content/shop/item_shop.h"

#include "content/game_data.h"
#include "content/shop/shop_cards.h"
#include "content/shop/shop_pieces.h"
#include "content/shop/shop_stage.h"
#include "content/ui/buttons.h"
#include "content/ui/canvases.h"
#include "content/ui/flourishes.h"
#include "content/ui/hud_layout.h"
#include "content/ui/meters.h"
#include "economy/buyable_item.h"
#include "economy/item_shop_manager.h"
#include "economy/item_shop_menu.h"
#include "economy/item_shop_opened.h"
#include "shell/lists.h"

namespace spud {
namespace {

using Types = ShopItemTypes::Types;

/// Over the console too, which could otherwise change the level under the open shop.
constexpr int kShopOrder = canvas_order::kConsole + 1;
constexpr Vec2 kTabSize{192, 190};
// Tabs are 192 wide, so this leaves 14 between neighbours.
constexpr float kTabPitch = 206;
constexpr float kIdleTabY = 40;  ///< above the sheet's edge, behind which the tab's foot is hidden
constexpr float kOpenTabY = 66;

struct SectionStyle {
    Types type;
    std::string_view icon;
    Color color;  ///< one that its items stand out against
};
// The order here is the order in which sections are registered; where a tab stands follows from
// the type's value instead.
constexpr SectionStyle kSections[] = {
    {Types::Potato, "potato", palette::kTeal}, {Types::Peeler, "peeler", palette::kPink},
    {Types::Pos, "register", palette::kGlass}, {Types::Fryer, "fryer", palette::kYellow},
    {Types::Cutter, "knife", palette::kLime},
};

/// What the sections are built into.
struct ShopFrame {
    ItemShopMenuManager& menus;
    Object& stage;
    Object& tabs;
    Object& shelves;
};

// Value 2 is the middle of the row: it gives 0, while 1 gives -206 and 3 gives 206.
float TabX(const SectionStyle& style) { return (static_cast<float>(style.type) - 2) * kTabPitch; }

Button& AddTab(Object& tabs, const SectionStyle& style) {
    Object& tab = AddCard(tabs, ShopItemTypes::NameOf(style.type) + "Tab",
                          At(kTopCenter, {TabX(style), kIdleTabY}, kTabSize),
                          Mix(kShopSheetColor, palette::kLilac, 0.45f), 44);
    auto& button = tab.Add<Button>();
    button.face = AddIcon(tab, "Icon", style.icon, At(kTopCenter, {0, -72}, {112, 112})).Owner();
    return button;
}

/// Part of the section, so that it shows while that is open: a bright copy of the tab, joined to the sheet.
void AddOpenTab(Object& section, const SectionStyle& style) {
    // Smaller by the outline on both sides, so the plate covers the inside of the raised tab and
    // leaves its outline visible.
    const Vec2 inner = kTabSize - 2 * kOutlineWidth;
    const Placement place = At(kTopCenter, {TabX(style), kOpenTabY}, inner);
    Object& tab = AddPlate(section, "OpenTab", place, style.color, 38).Owner();
    AddIcon(tab, "Icon", style.icon, Centered({140, 140}, {0, 10})).Owner().Add<PopIn>();
    // A strip across the whole width, 22 high around -17, so it fills from 6 to 28 below the
    // sheet's top in the tab's colour.
    AddImage(section, "Edge", {}, {kTopLeft, kTopRight, kCenter, {0, -17}, {0, 22}}, style.color);
}

void AddSection(const ShopFrame& frame, const SectionStyle& style, const GameData& data) {
    Object& object = AddWidget(frame.shelves, ShopItemTypes::NameOf(style.type) + "Section");
    auto& section = object.Add<ItemShopMenu>();
    section.type = style.type;
    section.content = object;
    section.menu = frame.menus;
    // Looked up beside the menu manager, so the ItemShopManager has to be there before the first
    // section is built.
    section.shopManager = frame.menus.Owner().Get<ItemShopManager>();
    section.sectionButton = AddTab(frame.tabs, style);
    // Contents and buttons are appended in step, so the same index means the same section in both
    // lists.
    frame.menus.sectionContens.emplace_back(section);
    frame.menus.sectionButtons.push_back(section.sectionButton->Owner().Get<Widget>());
    AddOpenTab(object, style);

    Object& grid = AddWidget(object, "Cards", Inset(18, 22, 18, 42));
    const std::vector<ShopOffer>& offers = data.shop.Offers(style.type);
    // One index picks the offer, its preview, its card and, for potatoes, the skin with its
    // income. The catalog's lists must therefore keep the same order.
    for (int index = 0; index < Count(offers); ++index) {
        const ShopPreview preview = AddShopPreview(frame.stage, data, style.type, index);
        Object& caption = AddShopCaption(preview.root, offers[index].name, kShopOrder + 1);
        if (style.type == Types::Potato) {
            const std::string earnings = "+" + std::to_string(data.shop.potatoes[index].income) + " per potato";
            // Attached to the caption, which belongs to the preview, so the earnings show only
            // with that potato.
            AddGainPill(caption, "Earnings", "money", earnings, Centered({470, 68}, {0, 226}));
        }
        BuyableItem& item = AddShopCard(grid, data, style.type, index, style.color);
        // The card reuses the portrait that came with the preview, so the two cannot differ.
        item.itemSprite = preview.portrait;
        item.objectInPlatform = preview.root;
        section.items.emplace_back(item);
    }
    // Sections lie over each other in the same sheet, so each starts hidden.
    object.SetActive(false);
}

void AddHeader(Object& area, OpenShop& opener) {
    area.Add<MoneyMirror>().text = AddCounter(area, "ShopMoney", "money", hud::MoneyPill()).text;
    AddShopCloseButton(area, opener).Add<ShopButtonOpener>();
}

}  // namespace

Object& AddItemShop(Object& parent, const GameData& data, OpenShop& opener) {
    Object& shop = parent.AddChild("ItemShop");
    shop.Add<ItemShopManager>();
    auto& menus = shop.Add<ItemShopMenuManager>();
    // The heights the tabs are built with are also those the manager gets, so a tab has one idle
    // place and its bright copy fits the raised one.
    menus.nonClickedButtonY = kIdleTabY;
    menus.clickedButtonY = kOpenTabY;

    Object& panel = shop.AddChild("ShopPanel");
    panel.Add<ItemShopOpened>().menuManager = menus;
    Object& stage = AddShopStage(panel);
    Object& screen = AddShopScreen(panel, kShopOrder);
    Object& tabs = AddWidget(screen, "Tabs", ShopLowerHalf());

    // The sheet is made here, after the tabs, and so is drawn in front of them.
    const ShopFrame frame{menus, stage, tabs, AddShopSheet(screen)};
    for (const SectionStyle& style : kSections) AddSection(frame, style, data);
    // Looked up after the loop, since the section must be registered first.
    menus.potatoItemsMenu = menus.Section(Types::Potato);
    AddHeader(AddSafeArea(screen), opener);
    panel.SetActive(false);
    return panel;
}

}  // namespace spud
