#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;
class OnboardingPoint;
class Text;

/// The play button that leads back to the current runner level.
class PotatoSceneOpener : public Component {
public:
    Ref<Button> button;
    Ref<Text> levelText;
    Ref<OnboardingPoint> onboarding;  ///< optional; quitting completes it too

    void OpenLastPotatoLevel();

private:
    void Created() override;
    void Quitting() override;
};

}  // namespace spud
