#pragma once

namespace spud {

class GManager;
class Scene;
struct GameData;

struct LevelScreenOptions {
    bool bonus = false;    ///< the side button leads back to the ordinary levels
    bool teaches = false;  ///< a hand shows how to steer
};

/// Adds all that a level shows on the screen, its wallet, its network check and its ad handlers. `run` must
/// have been built before.
void AddLevelScreen(Scene& scene, const GameData& data, LevelScreenOptions options, GManager& run);

}  // namespace spud
