#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;
class Text;

/// The play button that leads back to the current runner level.
class PotatoSceneOpener : public Component {
public:
    Ref<Button> button;
    Ref<Text> levelText;

    void OpenLastPotatoLevel();

private:
    void Created() override;
};

}  // namespace spud
