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

    void OpenScene();

private:
    void Created() override;
    void Enabled() override;
    /// The mark, the glow and the hand, which lead a new player to the button.
    void HidePointers();
};

}  // namespace spud
