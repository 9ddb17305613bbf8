#pragma once

#include "idle/player/character_stack.h"
#include "shell/game_components.h"
#include "support/game_test.h"

namespace spud {

/// The shipped restaurant, played by finger. Write to Prefs() before Open to start from a prepared save.
class RestaurantTest : public GameTest {
protected:
    /// Before Open: these pads were bought on an earlier visit.
    static void OwnPads(std::initializer_list<std::string> names);
    static void OwnAllPads();
    /// Boots, goes to the restaurant and waits until the player has the stick.
    void Open();
    /// Quits in an orderly way, and comes back.
    void OpenAgain();

    void WalkTo(Vec3 point);
    static Object& PlayerObject() { return *Registry().player; }
    static CharacterStack& Hands() { return *PlayerObject().Get<CharacterStack>(); }
    /// Buckets out of nowhere, whatever the capacity.
    void CarryBuckets(int count);

private:
    void GoIn();
};

}  // namespace spud
