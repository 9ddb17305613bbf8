/*
 * Builds counters, bars and rings from layers, outline first and fill or icon later, with most
 * sizes worked out from the placement's. The caller gets references to the parts that change.
 */
#include "content/ui/meters.h"

namespace spud {
namespace {

constexpr Color kTrough = Hex(0x5F4E7A);

}  // namespace

CounterParts AddCounter(Object& parent, std::string name, std::string_view icon, const Placement& placement) {
    const float height = placement.size.y;
    Object& pill = AddPlate(parent, std::move(name), placement, palette::kInk, height / 2).Owner();
    AddShadedPlate(pill, "Face", Fill(Vec2{kOutlineWidth}), kTrough, height / 2 - kOutlineWidth);
    // In a pill 80 high the icon is 104 wide with its centre at 28, so it juts out 24 on the left
    // and ends at 80, just where the text's margin ends.
    Image& picture = AddIcon(pill, "Icon", icon, At(kMiddleLeft, {height * 0.35f, 0}, Vec2{height * 1.3f}));
    return {pill, picture, AddLabel(pill, "Text", "0", Inset(height, 0, height / 4, 0), height * 0.6f)};
}

MeterParts AddBar(Object& parent, std::string name, const Placement& placement, Color color) {
    const float radius = placement.size.y / 2;
    const Placement inside = Fill(Vec2{kOutlineWidth});
    Object& bar = AddPlate(parent, std::move(name), placement, palette::kInk, radius).Owner();
    AddPlate(bar, "Trough", inside, kTrough, radius - kOutlineWidth);
    Image& fill = AddShadedPlate(bar, "Fill", inside, color, radius - kOutlineWidth);
    fill.SetFillAmount(0);
    // The margins leave a strip 0.35 of the radius high, twice its own corner radius, so its ends
    // are round.
    AddPlate(bar, "Gloss", Inset(radius * 0.7f, radius * 1.25f, radius * 0.7f, radius * 0.4f),
             kWhite.WithAlpha(0.3f), radius * 0.175f);
    return {bar, fill};
}

MeterParts AddRing(Object& parent, std::string name, const Placement& placement, Color color,
                   std::string_view icon) {
    const Vec2 size = placement.size;
    // Margins are shares of the size: at 200 the band is inset by 8, the dial by 44 and the icon
    // by 52.
    const Placement band = Fill(size * 0.04f);
    Object& ring = AddImage(parent, std::move(name), "circle", placement, palette::kInk).Owner();
    AddImage(ring, "Trough", "ring", band, kTrough);
    Image& fill = AddImage(ring, "Fill", "ring", band, color);
    fill.fillMethod = FillMethod::Radial;
    fill.SetFillAmount(0);
    if (!icon.empty()) {
        AddImage(ring, "Dial", "circle", Fill(size * 0.22f), palette::kCream);
        AddIcon(ring, "Icon", icon, Fill(size * 0.26f));
    }
    return {ring, fill};
}

}  // namespace spud
