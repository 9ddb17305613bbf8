/*
 * Takes the stick and the buttons away from the player and gives them back. Closing notes in
 * wasShown which buttons were active, hides them and then closes the pointers; opening restores
 * the buttons from the same notes and reopens the pointers.
 */
#include "shell/game_components.h"

#include "idle/customers/line.h"
#include "idle/production/restaurant_components.h"
#include "platform/scene/object.h"
#include "platform/ui/floating_stick.h"
#include "runner/runner_music.h"
#include "shell/clickables.h"

namespace spud {

void GameComponents::Started() { BackgroundSoundCheckForPotato::Silence(); }

void GameComponents::StopAndCloseInput() {
    joystickCanvas->SetActive(false);
    floatingJoystick->Stop();
}

void GameComponents::OpenJoystick() {
    // Hidden before the canvas returns, so that this child does not appear along with it.
    floatingJoystick->Owner().Child(0)->SetActive(false);
    joystickCanvas->SetActive(true);
}

std::array<Ref<Object>, GameComponents::kClickableCount> GameComponents::Clickables() const {
    // The order ties each button to its slot in wasShown, so it has to be the same for closing and
    // opening. A further button also needs a larger kClickableCount.
    return {characterSelectingUI, settingsUI, worldMapUI, taskUI, helperUI, potatoSceneUI};
}

void GameComponents::CloseAllClickableUIs() {
    // A second pass would find the buttons already hidden and note them all as not shown.
    if (std::exchange(clickableUIsClosed, true)) return;
    const auto buttons = Clickables();
    for (size_t i = 0; i < kClickableCount; ++i) HideClickable(buttons[i], wasShown[i]);
    CloseAllPointers();
}

void GameComponents::OpenAllClickableUIs() {
    clickableUIsClosed = false;
    const auto buttons = Clickables();
    // An open that comes before any close shows every button present, since wasShown starts out
    // all true.
    for (size_t i = 0; i < kClickableCount; ++i) RestoreClickable(buttons[i], wasShown[i]);
    OpenAllPointers();
}

void GameComponents::CloseAllPointers() {
    if (payDesk) payDesk->CloseItemPointer();
    if (const auto restaurant = Owner().Get<PotatoRestaurantComponents>()) restaurant->CloseAllPointers();
}

void GameComponents::OpenAllPointers() {
    if (payDesk) payDesk->CheckCustomerCountForPointer();
    if (const auto restaurant = Owner().Get<PotatoRestaurantComponents>()) restaurant->OpenAllPointers();
}

}  // namespace spud
