#pragma once

// What the runner's two kinds of steering share.

namespace spud {

class Object;

/// How far the finger has moved sideways since the last frame or physics step, in reference pixels; 0 while it
/// is up. A press that began while the steering was off or paused does not count as one long drag.
float SidewaysDrag();

/// Turns a little towards where the drag leads, or straight ahead when there is none.
void TurnWithDrag(Object& runner, float drag);

}  // namespace spud
