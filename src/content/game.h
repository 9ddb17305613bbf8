#pragma once

namespace spud {

/// Reads the game's data, gives the running engine its scenes and loads the first. Throws a DataError,
/// before anything has started, when a file is bad.
void StartGame();

}  // namespace spud
