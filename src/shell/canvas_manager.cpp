/*
 * Opens and closes the restaurant's panels and passes presses on world buttons to the registry,
 * which hides the other buttons during a panel and stops the stick during a press.
 */
#include "shell/canvas_manager.h"

#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {

void CanvasManager::OpenCanvas(Object& canvas) {
    if (std::exchange(isCanvasOpen, true)) return;
    Vibrations::Selection(false);
    canvas.SetActive(true);
    Registry().CloseAllClickableUIs();
}

void CanvasManager::CloseCanvas(Object& canvas) {
    Vibrations::Selection(false);
    isCanvasOpen = false;
    canvas.SetActive(false);
    Registry().OpenAllClickableUIs();
}

// The collider copies the button's interactable state only here, so a later change does not reach
// it until this component is enabled again.
void ClickController::Enabled() { Owner().Get<Collider>()->SetEnabled(Owner().Get<Button>()->interactable); }

void ClickController::ColliderPressed() { Registry().StopAndCloseInput(); }

void ClickController::ColliderReleased() { Registry().OpenJoystick(); }

}  // namespace spud
