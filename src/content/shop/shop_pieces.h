#pragma once

// What the item shop and the character shop are both laid out with: the stage above, a sheet of cards below.

#include "content/ui/pictures.h"

namespace spud {

class OpenShop;

inline constexpr Color kShopSheetColor = Hex(0x54408A);

struct ShopCardParts {
    Object& picture;
    Image& glow;
    Image& portrait;
};

/// The lower half of the screen. The stage keeps its place about the screen's middle, so this does too.
inline Placement ShopLowerHalf() { return {kBottomLeft, kMiddleRight}; }
/// The place of a card in a grid that fills its parent. A short last row is centred.
Placement ShopCardCell(int index, int count, int columns);

/// A canvas that hides all those below it.
Object& AddShopScreen(Object& panel, int sortingOrder);
Object& AddShopSheet(Object& screen);
/// Answers with the holder, whose first child is the button.
Object& AddShopCloseButton(Object& area, OpenShop& opener);
/// A canvas with the thing's name over the platform, shown with its preview.
Object& AddShopCaption(Object& preview, std::string_view name, int sortingOrder);
/// A frame round a card, which marks the card whose thing is on the platform. Added before the face, so that
/// the face covers all but its rim.
Object& AddShopCardOutline(Object& root);
/// Fills `root` with a card. `portrait` is placed in `picture`.
ShopCardParts AddShopCardFace(Object& root, const Placement& picture, const Placement& portrait, Color tint);
/// What a thing adds: a dark pill with an icon and a short text. It takes a placement of fixed size.
void AddGainPill(Object& parent, std::string name, std::string_view icon, std::string_view text,
                 const Placement& placement);

}  // namespace spud
