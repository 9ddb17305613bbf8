#pragma once

#include "platform/ui/button.h"
#include "platform/ui/graphic.h"

namespace spud {

/// A stored price above this is taken for damaged.
inline constexpr float kHighestPrice = 1e9f;

inline constexpr float kUnaffordableAlpha = 0.6f;

/// Switches off and dims a button whose price the wallet cannot pay.
inline void ShowAffordable(Button& button, Graphic& price, Graphic& icon, bool affordable) {
    button.interactable = affordable;
    price.color.a = icon.color.a = affordable ? 1 : kUnaffordableAlpha;
}

/// The same with the price and its icon drawn white, and a button that darkens while held only when it can be
/// paid.
inline void ShowAffordableInWhite(Button& button, Graphic& price, Graphic& icon, bool affordable) {
    constexpr Color kPressedGrey{0.76f, 0.76f, 0.76f, 1};
    button.interactable = affordable;
    price.color = icon.color = kWhite.WithAlpha(affordable ? 1 : kUnaffordableAlpha);
    button.pressedColor = affordable ? kPressedGrey : kWhite;
}

}  // namespace spud
