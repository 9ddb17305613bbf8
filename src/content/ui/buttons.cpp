/*
 * Builds the game's pressable buttons. AddBlank makes the body, an ink plate with a darker lip and
 * a face that sinks over it, and the other functions add an icon and a caption. ButtonParts is
 * passed along and filled in on the way, so its icon and caption stay unset where a button has
 * none.
 */
#include "content/ui/buttons.h"

namespace spud {
namespace {

constexpr float kLip = 14;  ///< reference pixels of darker edge below the face
constexpr float kCornerRadius = 42;

// Raises each side on its own: 300 by 100 becomes 300 by 132.
Placement Touchable(Placement placement) {
    placement.size = glm::max(placement.size, Vec2{kMinTouchSize});
    return placement;
}

ButtonParts AddBlank(Object& parent, std::string name, const Placement& placement, Color color, float radius) {
    // Smaller by the outline's width, so that the inner corners run parallel to the outer ones.
    const float inner = radius - kOutlineWidth;
    Object& root = AddPlate(parent, std::move(name), Touchable(placement), palette::kInk, radius).Owner();
    AddPlate(root, "Lip", Fill(Vec2{kOutlineWidth}), Mix(color.Shaded(0.62f), palette::kInk, 0.15f), inner);
    const Placement top = Inset(kOutlineWidth, kOutlineWidth + kLip, kOutlineWidth, kOutlineWidth);
    Object& face = AddShadedPlate(root, "Face", top, color, inner).Owner();
    // Covers the upper 48 percent of the face, with its top edge 8 lower. The rounder the corners,
    // the narrower it gets, to stay inside them: about 21 less in width at radius 42, about 51
    // less at 66.
    AddPlate(face, "Gloss", {{0, 0.52f}, {1, 1}, kCenter, {0, -4}, {-radius * radius / 85, -8}},
             kWhite.WithAlpha(0.2f), inner * 0.75f);
    Button& button = root.Add<Button>();
    button.face = face;
    // Leaves 2 of the lip's 14 in sight when the button is fully pressed.
    button.sinkDepth = kLip - 2;
    return {root, button, face, {}, {}};
}

// The margin is a share of the face, so the icon grows with the button. The caption hangs on the
// root and stays in place while the face sinks.
ButtonParts WithLargeIcon(ButtonParts parts, std::string_view icon, std::string_view caption, float margin) {
    parts.icon = AddIcon(parts.face, "Icon", icon, {Vec2{margin}, Vec2{1 - margin}});
    if (!caption.empty()) {
        // 60 wider than the button and 56 high, from 14 above its lower edge to 42 below.
        const Placement below{kBottomLeft, kBottomRight, kCenter, {0, -14}, {60, 56}};
        // On a plate of its own, so that it never runs into a label of the world behind it.
        AddPlate(parts.root, "CaptionPlate", below, palette::kInk.WithAlpha(0.8f), 28).takesTouches = false;
        parts.caption = AddLabel(parts.root, "Text", caption, below, kSmallText);
    }
    return parts;
}

}  // namespace

ButtonParts AddButton(Object& parent, std::string name, const Placement& placement, Color color,
                      std::string_view icon, std::string_view caption) {
    ButtonParts parts = AddBlank(parent, std::move(name), placement, color, kCornerRadius);
    // AddBlank raises only its own copy of the placement, so the height is raised here again;
    // otherwise icon and text would be measured for a smaller button.
    const float height = Touchable(placement).size.y;
    const float iconSize = height * 0.64f;
    if (!icon.empty()) {
        const Placement beside = At(kMiddleLeft, {22 + iconSize / 2, 0}, Vec2{iconSize});
        parts.icon = AddIcon(parts.face, "Icon", icon, caption.empty() ? Centered(Vec2{iconSize}) : beside);
    }
    if (!caption.empty()) {
        // At height 132 the icon is about 84 wide and spans 22 to 106, and the text begins 8 after
        // it.
        const Placement rest = Inset(icon.empty() ? 24 : 30 + iconSize, 0, 24, 0);
        parts.caption = AddLabel(parts.face, "Text", caption, rest, std::min(height * 0.4f, kTitleText));
    }
    return parts;
}

ButtonParts AddVideoButton(Object& parent, std::string name, const Placement& placement,
                           std::string_view caption) {
    return AddButton(parent, std::move(name), placement, palette::kAmber, "video", caption);
}

ButtonParts AddIconButton(Object& parent, std::string name, const Placement& placement, Color color,
                          std::string_view icon, std::string_view caption) {
    return WithLargeIcon(AddBlank(parent, std::move(name), placement, color, kCornerRadius), icon, caption,
                         0.07f);
}

ButtonParts AddRoundButton(Object& parent, std::string name, const Placement& placement, Color color,
                           std::string_view icon, std::string_view caption) {
    // Half the height gives a circle when the placement is square, and a capsule when it is wider.
    const float radius = Touchable(placement).size.y / 2;
    return WithLargeIcon(AddBlank(parent, std::move(name), placement, color, radius), icon, caption, 0.13f);
}

ButtonParts AddCloseButton(Object& parent, Vec2 anchor, Vec2 position) {
    return AddRoundButton(parent, "CloseButton", At(anchor, position, Vec2{kMinTouchSize}), palette::kRed,
                          "close");
}

}  // namespace spud
