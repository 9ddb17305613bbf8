#pragma once

#include "platform/ui/widget.h"

/// The fixed spots of the HUD, under a safe area. Scenes and persisting objects all keep to them, so that
/// nothing overlaps whichever of them are on screen together.
namespace spud::hud {

inline constexpr float kSideButtonSize = 148;
inline constexpr float kSideButtonPitch = 216;  ///< leaves room for a caption
inline constexpr float kSideInset = 106;        ///< from the screen's edge to a button's centre

inline Placement Settings() { return At(kTopLeft, {kSideInset, -100}, {136, 136}); }
inline Placement LevelBar() { return At(kTopCenter, {-50, -100}, {460, 64}); }
inline Placement MoneyPill() { return At(kTopRight, {-168, -76}, {280, 80}); }
inline Placement GemPill() { return At(kTopRight, {-168, -180}, {280, 80}); }
/// The onboarding's card, between the task card and the buttons on the right.
inline Placement Helper() { return At(kTopCenter, {37, -520}, {620, 170}); }
/// Where the card goes when it would cover what its step points at: just above the thumb's third.
inline Placement LoweredHelper() { return At(kBottomCenter, {37, 740}, {620, 170}); }

/// Slots count from 0 at the top. Down to slot 3 they leave the lower third to the thumb.
inline Placement LeftSlot(int slot) {
    return At(kTopLeft, {kSideInset, -350 - kSideButtonPitch * static_cast<float>(slot)},
              Vec2{kSideButtonSize});
}
inline Placement RightSlot(int slot) {
    return At(kTopRight, {-kSideInset, LeftSlot(slot).position.y}, Vec2{kSideButtonSize});
}

}  // namespace spud::hud
