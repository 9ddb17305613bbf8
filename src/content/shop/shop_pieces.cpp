/*
 * Makes the parts from which a shop screen is put together: canvas, sheet, close button, caption
 * and cards. Each function hangs new widgets under the object it is given and keeps no state. A
 * card is built in layers, where what is added later covers what came before, so the order of the
 * calls matters.
 */
#include "content/shop/shop_pieces.h"

#include "content/ui/canvases.h"
#include "content/ui/hud_layout.h"
#include "content/ui/panels.h"
#include "economy/open_shop.h"
#include "platform/ui/screen_cover.h"

namespace spud {
namespace {

constexpr float kCardGap = 24;
constexpr float kCardRadius = 40;

}  // namespace

// Rows count from the top, and the empty places of the last row are split between its two sides.
// With 8 cards in 3 columns, card 7 is in row 2 with one place missing, so its left edge is at (1
// + 0.5) / 3 = 0.5 of the width. In full rows the max keeps the shift at 0.
Placement ShopCardCell(int index, int count, int columns) {
    const int row = index / columns;
    const int missing = std::max((row + 1) * columns - count, 0);
    const Vec2 share = 1.0f / Vec2{columns, (count + columns - 1) / columns};
    const Vec2 corner{share.x * (static_cast<float>(index % columns) + static_cast<float>(missing) / 2),
                      1 - share.y * static_cast<float>(row + 1)};
    // The negative size takes 12 off each side of the cell, which leaves 24 between neighbours.
    return {corner, corner + share, kCenter, {0, 0}, Vec2{-kCardGap}};
}

Object& AddShopScreen(Object& panel, int sortingOrder) {
    Object& screen = MakeScreenCanvas(panel.AddChild("ShopScreen"), sortingOrder);
    screen.Add<ScreenCover>();
    return screen;
}

Object& AddShopSheet(Object& screen) {
    Image& sheet = AddImage(screen, "Sheet", {}, ShopLowerHalf(), palette::kInk);
    // A press between the cards lands on the sheet.
    sheet.takesTouches = true;
    // Stops short of the top only, so the ink behind it shows as a line along the upper edge.
    AddImage(sheet.Owner(), "Face", {}, Inset(0, 0, 0, kOutlineWidth), kShopSheetColor);
    return sheet.Owner();
}

Object& AddShopCloseButton(Object& area, OpenShop& opener) {
    Object& close = AddWidget(area, "CloseShop", hud::Settings());
    AddCloseButton(close, kCenter, {-14, 6});
    close.Add<ShopCloseButton>().shopOpenClose = opener;
    return close;
}

Object& AddShopCaption(Object& preview, std::string_view name, int sortingOrder) {
    Object& canvas = MakeScreenCanvas(preview.AddChild("Caption"), sortingOrder);
    AddRibbon(AddSafeArea(canvas), name, At(kTopCenter, {-88, -88}, {400, 100}));
    return canvas;
}

Object& AddShopCardOutline(Object& root) {
    return AddPlate(root, "Outline", Fill({-10, -10}), palette::kYellow, kCardRadius + 10).Owner();
}

ShopCardParts AddShopCardFace(Object& root, const Placement& picture, const Placement& portrait, Color tint) {
    AddCard(root, "Card", Fill(), palette::kCream, kCardRadius);
    Object& plate = AddShadedPlate(root, "Picture", picture, tint, 26).Owner();
    // The glow comes first so that it lies behind the portrait.
    return {plate, AddIcon(plate, "Glow", "glow"), AddIcon(plate, "Portrait", {}, portrait)};
}

void AddGainPill(Object& parent, std::string name, std::string_view icon, std::string_view text,
                 const Placement& placement) {
    // All measures follow the height. At 56 the icon is 60, standing out by 2 above and below, and
    // the text is about 38.
    const float height = placement.size.y;
    Object& pill = AddPlate(parent, std::move(name), placement, palette::kInk, height / 2).Owner();
    AddIcon(pill, "Icon", icon, At(kMiddleLeft, {height * 0.6f, 0}, Vec2{height + 4}));
    AddLabel(pill, "Text", text, Inset(height + 4, 0, 10, 0), height * 0.68f, palette::kLime);
}

}  // namespace spud
