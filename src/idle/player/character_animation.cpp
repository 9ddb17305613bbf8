/*
 * Turns movement and carrying into animator parameters for whichever model is worn. SetAnimation
 * picks a gait through virtual calls, so the player's subclass can hold back walking and running
 * on the hoverboard. CharacterChanged moves the component to another model and brings gloves,
 * riding and carrying up to date there.
 */
#include "idle/player/character_animation.h"

#include "idle/player/character_models.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "meta/boosts.h"
#include "platform/animation/animator.h"
#include "platform/scene/object.h"

namespace spud {

void CharacterAnimation::Created() { animator = character->Get<Animator>(); }

void CharacterAnimation::SetAnimation(bool isRelease, float speed, float walkingLimit) {
    if (isRelease || speed == 0) return Idle();
    // A speed equal to the limit runs: with a limit of 2, 1.9 walks and 2 runs.
    speed < walkingLimit ? Walk() : Run();
}

void CharacterAnimation::SetGait(std::string_view gait) {
    // Writes all three flags, so the previous gait is cleared as the new one is set.
    for (const std::string_view name : {"Idle", "Walk", "Run"}) animator->SetBool(name, name == gait);
}

void CharacterAnimation::CarryingInHand() { animator->SetTrigger("Carrying"); }
void CharacterAnimation::NotCarryingInHand() { animator->SetTrigger("NoCarrying"); }
void CharacterAnimation::PackagingOn() { animator->SetTrigger("PackagingOn"); }
void CharacterAnimation::Sit() { animator->SetTrigger("Sitting"); }
void CharacterAnimation::TurnWheel() { animator->SetTrigger("turningWheel"); }
void CharacterAnimation::OnHoverboard(bool onHoverboard) { animator->SetBool("Hoverboard", onHoverboard); }

void CharacterAnimation::CharacterChanged(Object& newCharacter) {
    // Must come before `character` is repointed, or the new model's gloves would close instead.
    character->Get<IdleCharacterMagicGlove>()->CloseGloves();
    character = newCharacter;
    animator = newCharacter.Get<Animator>();
    if (const Ref<Object> boosts = Owner().Find("RVs")) {
        if (boosts->Get<MagicGloveRV>()->magicGlovesOpen)
            character->Get<IdleCharacterMagicGlove>()->OpenGloves();
        // Either way: a model that was put away during a ride would come back riding for good.
        OnHoverboard(Owner().Get<JoystickControl>()->isOnHoverboard);
    }
    // IdleCharacterSelection shows the model only after this call returns, so the carrying trigger
    // waits half a second.
    CallLater(0.5f, [this] { CheckStackAfterCharacterChanged(); });
}

void CharacterAnimation::CheckStackAfterCharacterChanged() {
    if (const Ref<CharacterStack> stack = Owner().Get<CharacterStack>()) {
        stack->CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged();
    }
}

// Idle has no such check, so stopping still sets its flag during a ride.
void IdleCharacterAnimation::Walk() {
    if (!Owner().Get<JoystickControl>()->isOnHoverboard) CharacterAnimation::Walk();
}

void IdleCharacterAnimation::Run() {
    if (!Owner().Get<JoystickControl>()->isOnHoverboard) CharacterAnimation::Run();
}

}  // namespace spud
