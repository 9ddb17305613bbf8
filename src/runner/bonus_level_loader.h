#pragma once

#include <string>
#include <vector>

#include "platform/scene/world.h"
#include "shell/singleton.h"

namespace spud {

/// Places the next bonus level in the bonus scene, and reloads that scene when the level ends.
class BonusLevelLoader : public Singleton<BonusLevelLoader> {
public:
    std::vector<Template> bonusLevels;
    std::string BonusLevelSaveKey = "BonusLevel";

    /// The stored index into `bonusLevels`; 0 when it names none.
    int CurrentLevelCount() const;
    void LoadNewLevel();
    void IncreaseLevelCount();
    void LevelFinishedWithSucces();
    void LevelFinishedWithFail();

private:
    void Created() override;
};

}  // namespace spud
