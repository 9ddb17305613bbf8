#pragma once

namespace spud {

class Object;

/// The template of the rewarded video: an advertisement for the game itself.
void BuildVideoSpot(Object& root);

}  // namespace spud
