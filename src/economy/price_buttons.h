#pragma once

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace spud {

/// A stored price above this is taken for damaged.
inline constexpr float kHighestPrice = 1e9f;

/// Switches off and dims a button whose price the wallet cannot pay.
inline void ShowAffordable(Button& button, Graphic& price, Graphic& icon, bool affordable) {
    button.interactable = affordable;
    price.color.a = icon.color.a = affordable ? 1 : 0.6f;
}

}  // namespace spud
