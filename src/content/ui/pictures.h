#pragma once

// What is only looked at: pictures, plates and text.

#include <string>
#include <string_view>

#include "content/art/palette.h"
#include "platform/scene/object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"

namespace spud {

inline constexpr float kOutlineWidth = 6;  ///< reference pixels of dark line round every plate
inline constexpr float kSmallText = 36;    ///< the least that is readable on a phone
inline constexpr float kBodyText = 48;
inline constexpr float kTitleText = 72;

/// Centred in the parent, `offset` from its middle.
inline Placement Centered(Vec2 size, Vec2 offset = {0, 0}) { return At(kCenter, offset, size); }
/// Fills the parent, less a margin on each side.
inline Placement Inset(float left, float bottom, float right, float top) {
    return {{0, 0}, {1, 1}, kCenter, Vec2{left - right, bottom - top} / 2.0f, {-left - right, -bottom - top}};
}

/// A sprite stretched over its rectangle; without a sprite's name, solid colour.
Image& AddImage(Object& parent, std::string name, std::string_view sprite, const Placement& placement = Fill(),
                Color color = kWhite);
/// A sprite as large as fits, keeping its shape.
Image& AddIcon(Object& parent, std::string name, std::string_view sprite, const Placement& placement = Fill());
/// A flat rounded rectangle. A radius of half the height makes a pill.
Image& AddPlate(Object& parent, std::string name, const Placement& placement, Color color, float radius = 32);
/// The same with the gentle shading of a button.
Image& AddShadedPlate(Object& parent, std::string name, const Placement& placement, Color color, float radius);
/// An outlined plate to lay things on. Its child "Face" has the colour.
Object& AddCard(Object& parent, std::string name, const Placement& placement, Color color = kWhite,
                float radius = 36);
/// A speech bubble whose tail points down from the middle; what it says goes under its child "Content".
Object& AddBubble(Object& parent, std::string name, const Placement& placement);
/// Slowly turning rays, to set off a prize.
Image& AddSunburst(Object& parent, const Placement& placement, Color color = kWhite);
/// The pulsing mark on the top right corner of something that has news.
Object& AddBadge(Object& parent, std::string name);

/// Light text with a dark outline, readable on anything.
Text& AddLabel(Object& parent, std::string name, std::string_view text, const Placement& placement = Fill(),
               float size = kBodyText, Color color = kWhite);
/// Dark text that wraps, for cream and white plates.
Text& AddText(Object& parent, std::string name, std::string_view text, const Placement& placement = Fill(),
              float size = kBodyText);

}  // namespace spud
