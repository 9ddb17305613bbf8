#pragma once

#include <string>

#include "shell/singleton.h"

namespace spud {

/// Shows one hint at a time, for a while. The hints are its children, hidden until asked for by name.
class TutorialManager : public Singleton<TutorialManager> {
public:
    Ref<Object> tutorial;  ///< the hint shown now, if any

    /// Shows the hint after `startingTime` seconds, for `remainingTime` seconds.
    void OpenTutorial(std::string name, float remainingTime, float startingTime);

private:
    Sequence OpenTutorialByName(std::string name, float time, float startingTime);
    void CloseTutorial();
};

}  // namespace spud
