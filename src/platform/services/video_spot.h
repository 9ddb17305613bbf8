#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;
class Image;
class Text;

/// The working parts of the template in `Videos().spot`; each is optional. That template is a screen canvas
/// above all others whose background takes touches. Game time stands still while it shows, so whatever moves
/// in it does so on unscaled time.
class VideoSpot : public Component {
public:
    Ref<Text> countdown;      ///< whole seconds left
    Ref<Image> ring;          ///< its fill runs down from 1 to 0
    Ref<Button> closeButton;  ///< forfeits the reward
    Ref<Button> adButton;     ///< counts as a click on the advertisement

private:
    void Created() override;
    void Update() override;
};

}  // namespace spud
