/*
 * Builds one card of the item shop from the catalogue and answers with the BuyableItem on it.
 * AddShopCard picks a tile or row layout, AddCardFace makes the visible parts and records them in
 * a BuyableItemUI, and SetTerms copies what the item costs. The faces of the buy button lie over
 * each other in one holder, and the mark for the item in use takes the button's own place, so
 * showing the right one is a matter of switching objects on and off.
 */
#include "content/shop/shop_cards.h"

#include "content/game_data.h"
#include "content/shop/shop_pieces.h"
#include "content/ui/buttons.h"
#include "content/ui/flourishes.h"
#include "economy/buyable_item.h"
#include "economy/buyable_item_ui.h"
#include "platform/render/sprite_atlas.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr int kTileColumns = 3;

/// Where a card's parts go.
struct CardLayout {
    int columns;
    Placement touch;  ///< the part that previews the item
    Placement picture;
    Placement portrait;  ///< in the picture
    Placement button;
};

// The button is 132 high with its middle at 90, so its top is at 156, just where the touch area
// begins. Change one and the other must follow, or a press could be meant for both.
CardLayout TileLayout() {
    return {kTileColumns, Inset(0, 156, 0, 0), Inset(18, 164, 18, 18), Inset(34, 18, 0, 0),
            At(kBottomCenter, {0, 90}, {288, kMinTouchSize})};
}

// The button spans 330 to 30 from the right edge and the touch area stops at 340, so they stay
// apart. The picture spans 18 to 378 from the left, which is why the name starts at 420.
CardLayout RowLayout() {
    return {1,
            Inset(0, 0, 340, 0),
            {kBottomLeft, kTopLeft, kCenter, {198, 3}, {360, -42}},
            Fill({0, -10}),
            At(kMiddleRight, {-180, 2}, {300, 140})};
}

/// One of the looks of the buy button. Each brings its own colour, and covers the plain face.
Object& AddFace(Object& button, std::string name, Color color, std::string_view icon,
                std::string_view caption) {
    constexpr float kRadius = 36;
    Object& face = AddWidget(button, std::move(name));
    // Reaches 14 below the face, into the strip that AddBuyButton leaves free under its holder.
    AddPlate(face, "Lip", Inset(0, -14, 0, 0), Mix(color.Shaded(0.62f), palette::kInk, 0.15f), kRadius);
    AddShadedPlate(face, "Plate", Fill(), color, kRadius);
    if (!icon.empty()) AddIcon(face, "Icon", icon, At(kMiddleLeft, {58, 0}, {84, 84}));
    // The icon is 84 wide about 58 and so ends at 100; a text beside it starts at 104.
    AddLabel(face, "Text", caption, Inset(icon.empty() ? 16 : 104, 0, 16, 0), 52);
    return face;
}

void AddBuyButton(BuyableItemUI& ui, Object& card, const Placement& placement) {
    Object& root = AddPlate(card, "BuyButton", placement, palette::kInk, 42).Owner();
    Object& faces =
        AddWidget(root, "Faces", Inset(kOutlineWidth, kOutlineWidth + 14, kOutlineWidth, kOutlineWidth));
    ui.buyButton = root.Add<Button>();
    // The holder is what sinks, so whichever face is active moves with the press.
    ui.buyButton->face = faces;
    ui.buyButton->sinkDepth = kOutlineWidth;
    ui.ItemWithPrice = AddFace(faces, "Price", palette::kGreen, "money", "");
    ui.ItemWithOneAd = AddFace(faces, "OneVideo", palette::kAmber, "video", "FREE");
    ui.ItemWithMultiAds = AddFace(faces, "Videos", palette::kAmber, "video", "");
    ui.ItemSelect = AddFace(faces, "Select", palette::kBlue, "", "SELECT");
    ui.ItemSelect->SetActive(false);
    ui.price = ui.ItemWithPrice->Find("Text")->Get<Text>();
    ui.multiAdCount = ui.ItemWithMultiAds->Find("Text")->Get<Text>();

    // Shares its middle with the icons of the faces and is 92 wide to their 84, so it covers the
    // icon while it shows.
    ui.loadingCircle =
        AddImage(faces, "Loading", "circle", At(kMiddleLeft, {58, 0}, {92, 92}), palette::kInk).Owner();
    Whirl(AddIcon(*ui.loadingCircle, "Spinner", "loading", Fill({10, 10})).Owner(), 300);
    ui.loadingCircle->SetActive(false);
}

Object& AddSelectedMark(Object& card, const Placement& placement) {
    Object& mark = AddWidget(card, "Selected", placement);
    AddPlate(mark, "Plate", Fill({0, 14}), Mix(palette::kGreen, kWhite, 0.65f), 52);
    AddIcon(mark, "Icon", "check", At(kMiddleLeft, {50, 0}, {72, 72})).Owner().Add<PopIn>();
    AddText(mark, "Text", "IN USE", Inset(88, 0, 12, 0), 46);
    mark.SetActive(false);
    return mark;
}

BuyableItemUI& AddCardFace(Object& root, const CardLayout& layout, Color tint) {
    auto& ui = root.Add<BuyableItemUI>();
    ui.outline = AddShopCardOutline(root);
    const ShopCardParts face = AddShopCardFace(root, layout.picture, layout.portrait, tint);
    ui.itemBackgroundImage = face.glow;
    ui.itemImage = face.portrait;
    // Has no picture yet; AddShopCard gives the item a premiumSprite for the later cards only.
    ui.premiumImage = AddIcon(face.picture, "Premium", {}, At(kTopRight, {-26, -26}, {72, 72}));
    ui.highlightButton = AddWidget(root, "Preview", layout.touch).Add<Button>();
    AddBuyButton(ui, root, layout.button);
    ui.ItemSelected = AddSelectedMark(root, layout.button);
    return ui;
}

// Reads item.index, which must be set before. No videos means Money, one means Ad and more mean
// MutipleAds, so the free first item counts as Money at price 0 and is put in the Default state.
void SetTerms(BuyableItem& item, const ShopOffer& offer) {
    using Sale = BuyableItem::Types;
    item.price = static_cast<float>(offer.price);
    item.adCount = offer.videos;
    item.type = offer.videos == 0 ? Sale::Money : offer.videos == 1 ? Sale::Ad : Sale::MutipleAds;
    if (item.index == 0) item.state = BuyableItem::States::Default;
}

}  // namespace

BuyableItem& AddShopCard(Object& grid, const GameData& data, ShopItemTypes::Types type, int index, Color tint) {
    const std::vector<ShopOffer>& offers = data.shop.Offers(type);
    const bool isPotato = type == ShopItemTypes::Types::Potato;
    const CardLayout layout = isPotato ? TileLayout() : RowLayout();
    Object& slot = AddWidget(grid, "Slot", ShopCardCell(index, Count(offers), layout.columns));
    Object& root = AddWidget(slot, offers[index].name);

    auto& item = root.Add<BuyableItem>();
    item.index = index;
    item.ui = AddCardFace(root, layout, tint);
    item.backgroundSprite = item.ui->itemBackgroundImage->sprite;
    // The last third of a section gets the star: of 9 items, those with index 6, 7 and 8.
    if (index >= Count(offers) * 2 / 3) item.premiumSprite = SpriteNamed("star");
    SetTerms(item, offers[index]);
    if (isPotato) {
        // The potatoes lie in the same order as their offers, so one index serves both lists.
        const int income = root.Add<BuyablePotatoValues>().income = data.shop.potatoes[index].income;
        // The pill spans 166 to 222 in height, clear of the button's top at 156, and its left edge
        // lines up with the picture's at 18.
        AddGainPill(root, "Income", "money", "+" + std::to_string(income),
                    At(kBottomLeft, {92, 194}, {148, 56}));
    } else {
        AddText(root, "Name", offers[index].name, Inset(420, 20, 366, 20), 56);
    }
    return item;
}

}  // namespace spud
