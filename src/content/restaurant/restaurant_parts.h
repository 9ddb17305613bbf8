#pragma once

#include "platform/scene/world.h"

namespace spud {

class BuyNewThing;
class GameComponents;
class PackMoneyManager;
class PotatoRestaurantComponents;
struct GameData;

/// What the restaurant's builders hand on to each other. Each AddX function reads what was built before it, and
/// leaves here whatever a later one has to wire.
struct RestaurantParts {
    Scene& scene;
    const GameData& data;
    GameComponents& registry;  ///< also holds the player, the camera and the stick
    PotatoRestaurantComponents& restaurant;

    // AddRestaurantHud
    Ref<PackMoneyManager> wallet;
    Ref<Object> hud;     ///< the safe area of the buttons' canvas
    Ref<Object> panels;  ///< a screen canvas over the buttons and under the counters

    // AddUnlockChain
    std::vector<Ref<BuyNewThing>> pads;  ///< in the order of the chain's file
};

}  // namespace spud
