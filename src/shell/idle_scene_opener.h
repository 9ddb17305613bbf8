#pragma once

#include <string>

#include "platform/scene/component.h"

namespace spud {

class Button;

/// The runner screen's button into the restaurant.
class IdleSceneOpener : public Component {
public:
    Ref<Button> button;
    int sceneCount = 0;           ///< the restaurant's build index
    Ref<Object> exclamationMark;  ///< shown until the button has been used once
    std::string idleButtonClickedSaveKey = "IdleButtonClickedSaveKey";

    /// Also hides the glow behind the button (its parent's first child) and the hand.
    void OpenScene();

private:
    void Created() override;
    void Enabled() override;
};

}  // namespace spud
