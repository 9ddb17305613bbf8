#pragma once

#include "support/game_test.h"

namespace spud {

class GManager;

/// The shipped levels, with short cuts to their ends.
class FinishTest : public GameTest {
protected:
    static GManager& Level();
    static bool IsShown(std::string_view name) { return Get(name).IsActive(); }
    static float StoredMoney();

    void TapToStart();
    /// Starts the level on a cleared track, and puts a line of this many potatoes just short of the finish.
    void ApproachFinish(int potatoes, int priceOfEach = 1);
    void RunUntilShown(std::string_view name);
    /// Presses a button that loads a scene, and waits for the curtain.
    void LeaveBy(std::string_view button);
    void Lose();
};

}  // namespace spud
