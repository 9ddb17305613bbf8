#pragma once

// The measures that everything on a runner track is built to, in metres. The track runs along +z from 0, and
// the top of its floor is at y = 0.

namespace spud::track {

inline constexpr float kHalfWidth = 5;
inline constexpr float kReach = 4;  ///< how far the line can be steered each way
inline constexpr float kPotatoRadius = 0.55f;
inline constexpr float kPotatoHeight = 0.55f;  ///< of a potato's centre above the floor it rides on
/// Above 4.4, or a potato on the ground would take a raised floor for the nearest one.
inline constexpr float kDeckHeight = 5;
/// A trigger's least depth. Potatoes that join push those ahead on by 1.5 at a stroke, past anything thinner.
inline constexpr float kTriggerDepth = 2.2f;

}  // namespace spud::track
