#pragma once

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/widget.h"

namespace spud {

/// Sorting orders of the screen's canvases; a higher one covers a lower one.
namespace canvas_order {
inline constexpr int kStick = 0;
inline constexpr int kHud = 10;
inline constexpr int kResults = 14;  ///< a level won or lost
inline constexpr int kNotice = 16;
inline constexpr int kPanels = 20;
inline constexpr int kWallet = 25;   ///< stays readable over the panels that spend it
inline constexpr int kFlights = 30;  ///< icons on their way to a counter
inline constexpr int kSettings = 40;
inline constexpr int kConsole = 50;
inline constexpr int kTitle = 60;  ///< over all that the services scene makes for the scenes after it
inline constexpr int kCurtain = 99;
inline constexpr int kVideo = 200;
}  // namespace canvas_order

/// Makes `root` a screen canvas whose widgets take touches. Its rectangle is the whole screen.
Object& MakeScreenCanvas(Object& root, int sortingOrder);
/// Adds the child that stays clear of notches; what hugs an edge belongs under it.
Object& AddSafeArea(Object& parent);
/// Adds a canvas in the world, `size` reference pixels large and `metresWide` across at its parent's scale.
Object& AddWorldCanvas(Object& parent, std::string name, Vec3 position, Vec2 size, float metresWide,
                       CanvasSpace space = CanvasSpace::InWorld);

}  // namespace spud
