#pragma once

#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace spud {

class Image;
class SwerveController;

/// A door on the track that lends the line a special potato skin for a video. It sits on the grandparent of
/// its trigger.
class RVDoor : public Component {
public:
    enum class PotatoTypes { Plomina, Osvanto };

    Ref<Collider> collider;
    Ref<Image> image;
    PotatoTypes potatoType = PotatoTypes::Plomina;
    Sprite plominaSprite;
    Sprite rostavoSprite;

    /// The position in the shop's potato section of the skin that a door lends.
    static constexpr int LentIndex(PotatoTypes type) { return type == PotatoTypes::Plomina ? 4 : 5; }

    /// A potato touched the door. It makes its offer once.
    void APotatoInteract();

protected:
    virtual void Events_onRewardedVideoAdRewardedEvent();

private:
    void Created() override;

    Ref<SwerveController> playerMovement;
};

}  // namespace spud
