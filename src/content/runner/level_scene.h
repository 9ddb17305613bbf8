#pragma once

namespace spud {

class Scene;
struct GameData;
struct LevelData;

/// `data` must outlive the scene.
void BuildLevelScene(Scene& scene, const LevelData& level, const GameData& data);
/// The scene that plays whichever bonus level is next.
void BuildBonusScene(Scene& scene, const GameData& data);

}  // namespace spud
