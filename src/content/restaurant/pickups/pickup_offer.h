#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/render/portraits.h"
#include "platform/scene/object.h"

namespace spud {

class RV;
class Text;

struct PickupAdvert {
    std::string_view title;
    Color color;
    Sprite portrait;
    std::string_view icon;     ///< of what it gives
    std::string_view reward;   ///< beside the icon
    std::string_view caption;  ///< below them
};

/// Fills the offer's object with a card, and wires it. The card floats above the player and dims nothing, so
/// that walking on is an answer too. Answers with the reward's text.
Text& AddPickupOffer(RV& offer, const PickupAdvert& advert);

}  // namespace spud
