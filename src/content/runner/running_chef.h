#pragma once

namespace spud {

class Object;

/// Adds the chef who chases the line, as a child of the player. He acts out the run and has no part in its
/// rules.
void AddRunningChef(Object& player);

}  // namespace spud
