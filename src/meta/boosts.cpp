/*
 * Runs the player's timed boosts. Begin starts the countdown, closes the offer and leaves Apply to
 * the next frame; the end of the countdown calls Undo. What Apply adds, Undo has to take off by
 * the same amount, as other code may change the same values meanwhile.
 */
#include "meta/boosts.h"

#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "idle/player/character_stack.h"
#include "idle/player/joystick_control.h"
#include "meta/timer_canvas.h"
#include "platform/scene/world.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kBoardSpeed = 5;        // metres a second
constexpr float kBoardTurnSpeed = 200;  // degrees a second

}  // namespace

void TimedBoost::Begin(Object& canvas) {
    timerCanvas->SetTimer(duration);
    timerCanvas->TimeEnded.Subscribe(*this, &TimedBoost::End);
    canvas.SetActive(false);
    Run(TakeOver(canvas.Parent()));
}

// Takes the Ref by value, because a coroutine keeps its own copy across the wait, where a
// reference could be left dangling.
Sequence TimedBoost::TakeOver(Ref<Object> pickup) {
    co_await NextFrame();
    Apply(*pickup);
}

void TimedBoost::End() {
    timerCanvas->TimeEnded.Unsubscribe(*this, &TimedBoost::End);
    Undo();
}

void HoverboardRV::SetHoverboard(bool isOpen, Object& canvas) {
    showsBoard = isOpen;
    Begin(canvas);
}

void HoverboardRV::Apply(Object& pickup) {
    stack->OnHoverboard();
    pickup.SetActive(false);
    SetRiding(true);
}

void HoverboardRV::Undo() {
    SetRiding(false);
    stack->OffHoverboard();
}

void HoverboardRV::SetRiding(bool riding) {
    hoverboard->SetActive(riding && showsBoard);
    joystickControl->plusRVSpeed = riding ? kBoardSpeed : 0;
    // Added and taken off, unlike the speed above, which is set outright: 300 becomes 500 and then
    // 300 again.
    joystickControl->rotSpeed += riding ? kBoardTurnSpeed : -kBoardTurnSpeed;
    joystickControl->isOnHoverboard = riding;
    Registry().idleCharacterAnimation->OnHoverboard(riding);
}

void MagicGloveRV::Apply(Object& pickup) {
    pickup.SetActive(false);
    magicGlovesOpen = true;
    animation->character->Get<IdleCharacterMagicGlove>()->OpenGloves();
    stack->magicGloveStackCount += kExtraItems;
}

void MagicGloveRV::Undo() {
    // The model is looked up anew, so the gloves close on the one in use at the end.
    animation->character->Get<IdleCharacterMagicGlove>()->CloseGloves();
    magicGlovesOpen = false;
    stack->magicGloveStackCount -= kExtraItems;
}

}  // namespace spud
