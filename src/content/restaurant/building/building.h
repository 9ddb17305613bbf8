#pragma once

#include "platform/core/ref.h"

namespace spud {

class Animator;
class Object;
class Scene;

/// The parts of the building that the rules switch.
struct RestaurantBuilding {
    Ref<Object> gardenClosed;      ///< the barriers that keep the player out of the garden
    Ref<Animator> gardenAnimator;  ///< "Expand" turns the overgrown plot into a terrace, in 2 s
    Ref<Object> packagingClosed;   ///< a barrier and the clutter behind it
    Ref<Object> packagingOpen;     ///< the corner's fittings; hidden
    Ref<Object> halfWall;          ///< between the lounge and the packaging corner
    Ref<Object> fullWall;          ///< hidden
};

/// Adds the sky, the building and all round it, with their colliders, floor types and camera zones, and the
/// navigation mesh. That mesh keeps the place of every solid collider in the scene, bought or not.
RestaurantBuilding AddBuilding(Scene& scene);

}  // namespace spud
