/*
 * Declares the one function that fills a scene supplied by the caller with the restaurant, from
 * game data that it takes as const.
 */
#pragma once

namespace spud {

class Scene;
struct GameData;

void BuildRestaurantScene(Scene& scene, const GameData& data);

}  // namespace spud
