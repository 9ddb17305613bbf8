/*
 * Declares the function that fills the scene of lasting services.
 */
#pragma once

namespace spud {

class Scene;
struct GameData;

void BuildServicesScene(Scene& scene, const GameData& data);

}  // namespace spud
