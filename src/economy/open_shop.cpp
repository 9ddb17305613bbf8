/*
 * Opening a shop shows its panel and puts the other controls away, and closing brings both back in
 * the same order of steps. The shared registry is optional: without it only the panel, the start
 * prompt, the idle button and the buttons on the same object are handled.
 */
#include "economy/open_shop.h"

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "runner/level_buttons.h"
#include "shell/button_holders.h"
#include "shell/clickables.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {

void OpenShop::Created() { openButton->onClick.Subscribe(*this, &OpenShop::Open); }

void OpenShop::Open() {
    const Ref<GameComponents> registry = GameComponents::Instance();
    if (registry) registry->CloseAllClickableUIs();
    shop->SetActive(true);
    if (registry) registry->StopAndCloseInput();
    // Kept in a member because Close uses this reference, not a second search, to show the prompt
    // again.
    if (itemShop) screenButton = FindByTag(kTapToStartTag);
    if (screenButton) screenButton->SetActive(false);
    HideClickable(idleButton, idleButtonActive);
    if (const auto buttons = Owner().Get<OpenCloseCheckForPotatoLevelUIs>()) buttons->CloseAllClickableUIs();
}

void OpenShop::Close() {
    const Ref<GameComponents> registry = GameComponents::Instance();
    if (registry) registry->OpenAllClickableUIs();
    shop->SetActive(false);
    if (registry) registry->OpenJoystick();
    if (screenButton) screenButton->SetActive(true);
    RestoreClickable(idleButton, idleButtonActive);
    if (const auto buttons = Owner().Get<OpenCloseCheckForPotatoLevelUIs>()) buttons->OpenAllClickableUIs();
}

void ShopCloseButton::Created() {
    Owner().Child(0)->Get<Button>()->onClick.Subscribe(*this, &ShopCloseButton::CloseShop);
}

void ShopCloseButton::CloseShop() {
    Vibrations::Soft(false);
    // The registry's shop takes precedence, and the linked one serves only where there is no
    // registry.
    const Ref<GameComponents> registry = GameComponents::Instance();
    (registry ? registry->openShop : shopOpenClose)->Close();
}

}  // namespace spud
