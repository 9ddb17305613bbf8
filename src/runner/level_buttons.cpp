/*
 * Hides groups of buttons and brings them back, keeping one remembered state for each button. Both
 * ways of closing share the flag `clickableUIsClosed`, so only the first close after an opening
 * takes effect. OpenAllClickableUIs clears the flag and restores from the remembered states.
 */
#include "runner/level_buttons.h"

#include "platform/ui/text.h"
#include "runner/run_manager.h"
#include "shell/button_holders.h"
#include "shell/clickables.h"

namespace spud {

Ref<OpenCloseCheckForPotatoLevelUIs> OpenCloseCheckForPotatoLevelUIs::Find() {
    const Ref<ShopCanvasComponents> holder = ShopCanvasComponents::Find();
    const Ref<Object> first = holder ? holder->Owner().Child(0) : nullptr;
    return first ? first->Get<OpenCloseCheckForPotatoLevelUIs>() : nullptr;
}

// The members are looked up again on each call and become null where a button is absent. The
// window is found by name under the settings button's parent, so without the button there is no
// window either.
void OpenCloseCheckForPotatoLevelUIs::InitializeDestroyableUIs() {
    const Ref<ShopCanvasComponents> holder = ShopCanvasComponents::Find();
    shop = holder ? holder->shopButton : nullptr;
    settingsUI = FindByTag(kSettingsButtonTag);
    settingsWindowUI = settingsUI ? settingsUI->Parent()->Find("SettingsUi") : nullptr;
}

void OpenCloseCheckForPotatoLevelUIs::CloseAllClickableUIs() {
    // Tests and sets the flag in one step. A second close would otherwise remember the buttons as
    // hidden, and opening would leave them so.
    if (std::exchange(clickableUIsClosed, true)) return;
    HideClickable(settingsUI, settingsUIActive);
    HideClickable(settingsWindowUI, settingsWindowUIActive);
    HideLevelButtons();
}

// A later CloseAllClickableUIs does nothing until the buttons are opened again, so the settings
// button stays up until then.
void OpenCloseCheckForPotatoLevelUIs::CloseClickablesFromSettings() {
    if (std::exchange(clickableUIsClosed, true)) return;
    HideLevelButtons();
}

void OpenCloseCheckForPotatoLevelUIs::HideLevelButtons() {
    HideClickable(taskUI, taskUIActive);
    HideClickable(idleLevelWaiting, idleLevelWaitingActive);
    HideClickable(shop, shopUIActive);
}

void OpenCloseCheckForPotatoLevelUIs::OpenAllClickableUIs() {
    clickableUIsClosed = false;
    RestoreClickable(settingsUI, settingsUIActive);
    RestoreClickable(taskUI, taskUIActive);
    RestoreClickable(idleLevelWaiting, idleLevelWaitingActive);
    RestoreClickable(shop, shopUIActive);
}

void IdleButtonWaitingImage::Started() {
    // Needs the GManager instance to exist by the time this component starts.
    text->SetText("Unlock at\nLevel " + std::to_string(GManager::Instance()->idleButtonOpeningLevelCount));
}

}  // namespace spud
