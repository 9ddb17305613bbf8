#pragma once

#include <string>

#include "platform/scene/component.h"

namespace spud {

enum class Progression;

/// Reports how a runner level goes, under an id made from its scene's name: "Level12" is "level_12".
class LevelAnalyticsTracker : public Component {
public:
    void ReportLevelComplete();
    void ReportLevelFail();

private:
    void Started() override;
    void Report(Progression status);

    std::string levelName;
};

}  // namespace spud
