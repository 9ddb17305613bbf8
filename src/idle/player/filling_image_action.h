#pragma once

#include "platform/scene/component.h"

namespace spud {

class CharacterAnimation;
class Image;

/// On the trigger of a zone whose ring, once filled, does something.
class FillingImageAction : public Component {
public:
    Ref<Image> fillingImage;
    float fillingTimeInSeconds = 0;  ///< for the player; at 0, and for workers, the character's own time holds
    bool activeForPlayer = true;     ///< false while a worker has the ring
    bool playerOnFilling = false;
    Ref<Object> playerPosition;      ///< where the player stands while packing
    Ref<Object> playerLookPosition;  ///< what it faces then

    virtual void Action(bool isAI, CharacterAnimation& characterAnimation) = 0;
    Ref<Image> FillingImage() const { return fillingImage; }
};

}  // namespace spud
