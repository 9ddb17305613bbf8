#pragma once

#include <string>
#include <string_view>

#include "shell/singleton.h"

namespace spud {

/// Says which kind of restaurant the scene is.
class GameManager : public Singleton<GameManager> {
public:
    enum class SceneTypes { ChickenRestaurant };

    SceneTypes sceneType = SceneTypes::ChickenRestaurant;

    /// The name of `sceneType`.
    std::string SceneType() const;

private:
    void Created() override;
};

/// The stored key that this kind of restaurant has for `word`.
std::string PerSceneKey(std::string_view word);

}  // namespace spud
