#include "shell/game_components.h"

#include <algorithm>

#include "idle/customers/line.h"
#include "idle/production/restaurant_components.h"
#include "platform/scene/object.h"
#include "platform/ui/floating_stick.h"
#include "runner/runner_music.h"
#include "shell/canvas_manager.h"
#include "shell/clickables.h"
#include "shell/lists.h"

namespace spud {

void GameComponents::Started() { BackgroundSoundCheckForPotato::Silence(); }

void GameComponents::StopAndCloseInput() {
    joystickCanvas->SetActive(false);
    floatingJoystick->Stop();
}

void GameComponents::OpenJoystick() {
    if (IsInputHeld()) return;
    floatingJoystick->Owner().Child(0)->SetActive(false);
    joystickCanvas->SetActive(true);
}

std::array<Ref<Object>, GameComponents::kClickableCount> GameComponents::Clickables() const {
    return {characterSelectingUI, settingsUI, worldMapUI, taskUI, helperUI, potatoSceneUI};
}

void GameComponents::CloseAllClickableUIs() {
    if (std::exchange(clickableUIsClosed, true)) return;
    const auto buttons = Clickables();
    for (size_t i = 0; i < kClickableCount; ++i) HideClickable(buttons[i], wasShown[i]);
    if (payDesk) payDesk->CloseItemPointer();
    if (potatoRestaurantComponents) potatoRestaurantComponents->CloseAllPointers();
}

void GameComponents::OpenAllClickableUIs() {
    // Whatever closes while a panel or a camera shot still has the screen leaves the buttons to it.
    const Ref<CanvasManager> panels = CanvasManager::Instance();
    if (IsInputHeld() || (panels && panels->isCanvasOpen)) return;
    clickableUIsClosed = false;
    const auto buttons = Clickables();
    for (size_t i = 0; i < kClickableCount; ++i) RestoreClickable(buttons[i], wasShown[i]);
    if (payDesk) payDesk->CheckCustomerCountForPointer();
    if (potatoRestaurantComponents) potatoRestaurantComponents->OpenAllPointers();
}

void GameComponents::HoldInput(Component& holder) {
    inputHolders.emplace_back(holder);
    StopAndCloseInput();
    CloseAllClickableUIs();
}

void GameComponents::ReleaseInput(Component& holder) {
    Remove(inputHolders, holder);
    OpenJoystick();
    OpenAllClickableUIs();
}

bool GameComponents::IsInputHeld() const {
    // The sequence that would have released it has ended with a deactivated object.
    return std::any_of(inputHolders.begin(), inputHolders.end(),
                       [](const Ref<Component>& holder) { return holder && holder->Owner().IsActive(); });
}

}  // namespace spud
