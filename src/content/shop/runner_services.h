#pragma once

namespace spud {

class Object;
struct GameData;

/// What outlasts the runner's levels: the item shop, the gem counter, the shop and restaurant buttons, and the
/// music. All of it stays hidden until a level asks for it. `persistentRoot` carries the SplashComponents.
void AddRunnerServices(Object& persistentRoot, const GameData& data);

}  // namespace spud
