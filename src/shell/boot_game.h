#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace spud {

class Image;
class Text;

/// Fills the first half of the loading bar by the clock and the second by loading the next scene.
class BootGame : public Component {
public:
    float timeout = 0.5f;  ///< seconds of real time for the first half
    Ref<Image> loadingBar;

private:
    void Started() override { Run(Boot()); }
    Sequence Boot();
    Sequence LoadGameSceneAsync();
};

struct LoadingTextSet {
    std::vector<std::string> loadingTexts;
};

/// Shows one random loading line after another.
class LoadingTextManager : public Component {
public:
    Ref<Text> loadingText;
    LoadingTextSet textSet;
    float delay = 0.5f;  ///< seconds between lines

private:
    void Started() override;
    Sequence ShowLines();
};

}  // namespace spud
