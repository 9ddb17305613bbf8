#pragma once

#include "platform/core/ambient.h"
#include "platform/core/math.h"

namespace spud {

inline constexpr float kScreenWidth = 1080;      ///< reference pixels, on every device
inline constexpr float kMinScreenHeight = 1920;  ///< 9:16
inline constexpr float kMaxScreenHeight = 2520;  ///< 9:21

/// Maps the device's surface to reference pixels, whose origin is bottom left. A surface that is wider than
/// 9:16 or taller than 9:21 shows the game centred.
class Display : public Ambient<Display> {
public:
    /// All in device pixels. The insets are what notches and system bars cover.
    void Resize(Vec2 surfacePixels, float topInset = 0, float bottomInset = 0);

    Vec2 Size() const { return size; }
    /// The part of the screen that is clear of notches.
    Rect SafeArea() const { return safeArea; }

    Vec2 SurfacePixels() const { return surface; }
    /// The part of the surface that shows the game, in device pixels from the bottom left.
    Rect Viewport() const { return viewport; }
    /// From device pixels measured from the top left, as windows and browsers report a pointer.
    Vec2 ToScreenPoint(Vec2 surfacePoint) const;

private:
    Vec2 size{kScreenWidth, kMinScreenHeight};
    Vec2 surface = size;
    Rect viewport{{0, 0}, size};
    Rect safeArea{{0, 0}, size};
};

inline Display& Screen() { return Display::Current(); }

}  // namespace spud
