/*
 * Builds the dimmer, the ribbon and the panel that joins them: the dimmer is the panel's root, and
 * the window and its ribbon hang below it.
 */
#include "content/ui/panels.h"

#include "content/ui/flourishes.h"

namespace spud {

Object& AddDimmer(Object& parent, std::string name) {
    Image& dimmer = AddImage(parent, std::move(name), {}, Fill(), palette::kInk.Shaded(0.7f).WithAlpha(0.78f));
    dimmer.takesTouches = true;
    return dimmer.Owner();
}

Text& AddRibbon(Object& parent, std::string_view title, const Placement& placement, Color color) {
    const float height = placement.size.y;
    Object& ribbon = AddWidget(parent, "Ribbon", placement);
    // The tails are centred on the ribbon's ends and added before the band, which hides their
    // inner halves.
    for (const Vec2 end : {kMiddleLeft, kMiddleRight}) {
        AddCard(ribbon, "Tail", At(end, {0, -height * 0.2f}, {height * 0.8f, height * 0.8f}),
                color.Shaded(0.72f), 22);
    }
    AddCard(ribbon, "Band", Fill(), color, 30);
    AddPlate(ribbon, "Gloss", Inset(24, height - 28, 24, 16), kWhite.WithAlpha(0.3f), 6);
    return AddLabel(ribbon, "Title", title, Inset(28, 6, 28, 0), height * 0.54f);
}

PanelParts AddPanel(Object& parent, std::string name, std::string_view title, Vec2 size, Closable closable) {
    Object& root = AddDimmer(parent, std::move(name));
    Object& window = AddPlate(root, "Window", Centered(size), palette::kInk, 64).Owner();
    // On the window and not the root, so the dimmer keeps its full size while the window grows.
    window.Add<PopIn>();
    AddPlate(window, "Lip", Fill({8, 8}), Hex(0xE9C58B), 56);
    AddPlate(window, "Face", Inset(8, 28, 8, 8), palette::kCream, 56);
    // 960 wide gives 600, 800 gives 450; a window must be well over 350 wide to leave a ribbon.
    const float ribbonWidth = std::min(size.x - 350, 600.0f);
    PanelParts parts{root, window, AddRibbon(window, title, At(kTopCenter, {0, 0}, {ribbonWidth, 132})), {}};
    // Without a close button `close` stays empty, so check it before use.
    if (closable == Closable::Yes) parts.close = AddCloseButton(window, kTopRight, {-30, -26}).button;
    return parts;
}

}  // namespace spud
