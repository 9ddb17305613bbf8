#pragma once

namespace spud {

class Object;
struct GameData;

/// Makes `root` a loose potato, turned as every potato must be. The player has to exist before it is created.
void BuildPotato(Object& root, const GameData& data);

}  // namespace spud
