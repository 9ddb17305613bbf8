#pragma once

#include <string_view>

#include "platform/scene/component.h"

namespace spud {

class Animator;

/// Drives the animator of the player's or a worker's model.
class CharacterAnimation : public Component {
public:
    Ref<Object> character;  ///< the model
    Ref<Animator> animator;

    /// Idle when released or still, a walk below `walkingLimit`, and else a run.
    virtual void SetAnimation(bool isRelease, float speed, float walkingLimit);
    virtual void Idle() { SetGait("Idle"); }
    virtual void Walk() { SetGait("Walk"); }
    virtual void Run() { SetGait("Run"); }

    void CarryingInHand();
    void NotCarryingInHand();
    void PackagingOn();
    void Sit();
    void TurnWheel();
    void OnHoverboard(bool onHoverboard);
    /// Drives another model from now on. Showing it is up to the caller.
    void CharacterChanged(Object& newCharacter);

protected:
    void Created() override;

private:
    void SetGait(std::string_view gait);
    void CheckStackAfterCharacterChanged();
};

/// The player's, who neither walks nor runs on the hoverboard.
class IdleCharacterAnimation : public CharacterAnimation {
public:
    void Walk() override;
    void Run() override;
};

}  // namespace spud
