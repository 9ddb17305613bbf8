/*
 * Makes the plain pictures and texts that the other widgets are put together from. AddImage and
 * AddWriting each add a widget with one component, and the rest call them and then set the shape,
 * outline or motion. Plates go through Rounded, and cards are two plates, one inside the other.
 */
#include "content/ui/pictures.h"

#include "content/ui/flourishes.h"
#include "platform/render/sprite_atlas.h"

namespace spud {
namespace {

// Scales the sliced sprite's corners to `radius`: a border of 64 and a radius of 32 give 2, which
// halves them. The sprite must be set already, as its border is read here, and the radius must be
// above 0.
Image& Rounded(Image& image, float radius) {
    image.type = ImageType::Sliced;
    image.pixelsPerUnitMultiplier = image.sprite.border.x / radius;
    return image;
}

Text& AddWriting(Object& parent, std::string name, std::string_view words, const Placement& placement,
                 float size, Color color) {
    Text& text = AddWidget(parent, std::move(name), placement).Add<Text>();
    text.fontSize = size;
    text.color = color;
    text.SetText(words);
    return text;
}

}  // namespace

Image& AddImage(Object& parent, std::string name, std::string_view sprite, const Placement& placement,
                Color color) {
    Image& image = AddWidget(parent, std::move(name), placement).Add<Image>();
    if (!sprite.empty()) image.sprite = SpriteNamed(sprite);
    image.color = color;
    return image;
}

Image& AddIcon(Object& parent, std::string name, std::string_view sprite, const Placement& placement) {
    Image& icon = AddImage(parent, std::move(name), sprite, placement);
    icon.type = ImageType::Fitted;
    return icon;
}

Image& AddPlate(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    return Rounded(AddImage(parent, std::move(name), "panel", placement, color), radius);
}

Image& AddShadedPlate(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    return Rounded(AddImage(parent, std::move(name), "button_face", placement, color), radius);
}

// The dark plate shows as an outline of 6, but 12 along the bottom, which gives the card a thick
// lower edge. The radius has to be more than the outline's width, as the face gets the difference.
Object& AddCard(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    Object& card = AddPlate(parent, std::move(name), placement, palette::kInk, radius).Owner();
    AddPlate(card, "Face", Inset(kOutlineWidth, 2 * kOutlineWidth, kOutlineWidth, kOutlineWidth), color,
             radius - kOutlineWidth);
    return card;
}

Object& AddBubble(Object& parent, std::string name, const Placement& placement) {
    Object& bubble = AddImage(parent, std::move(name), "bubble", placement).Owner();
    // Anchored by shares of the bubble, so it grows with it. The lower quarter is left out because
    // the tail is there.
    AddWidget(bubble, "Content", {{0.12f, 0.25f}, {0.88f, 0.9f}});
    return bubble;
}

Image& AddSunburst(Object& parent, const Placement& placement, Color color) {
    Image& rays = AddImage(parent, "Sunburst", "sunburst", placement, color);
    // A full turn takes about 26 seconds. The motion has hold of the rotation of these rays, so
    // turn a parent if they need another angle.
    Whirl(rays.Owner(), 14);
    return rays;
}

Object& AddBadge(Object& parent, std::string name) {
    // The centre is 12 in from the corner and half the size is 34, so the badge juts out by 22.
    Object& badge = AddWidget(parent, std::move(name), At(kTopRight, {-12, -12}, {68, 68}));
    // The pulse is on the mark, which leaves the badge's own scale free for others to change.
    AddIcon(badge, "Mark", "exclamation").Owner().Add<Pulse>(0.12f, 0.8f);
    return badge;
}

Text& AddLabel(Object& parent, std::string name, std::string_view text, const Placement& placement, float size,
               Color color) {
    Text& label = AddWriting(parent, std::move(name), text, placement, size, color);
    label.outline = palette::kInk;
    label.outlineWidth = 0.12f;
    return label;
}

Text& AddText(Object& parent, std::string name, std::string_view text, const Placement& placement, float size) {
    Text& plain = AddWriting(parent, std::move(name), text, placement, size, palette::kInk);
    plain.wrap = true;
    return plain;
}

}  // namespace spud
