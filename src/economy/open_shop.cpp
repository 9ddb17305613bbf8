#include "economy/open_shop.h"

#include "platform/scene/world.h"
#include "platform/ui/button.h"
#include "runner/level_buttons.h"
#include "shell/button_holders.h"
#include "shell/clickables.h"
#include "shell/vibrations.h"

namespace spud {

void OpenShop::Created() { openButton->onClick.Subscribe(*this, &OpenShop::Open); }

void OpenShop::Open() {
    shop->SetActive(true);
    if (itemShop) screenButton = FindByTag(kTapToStartTag);
    if (screenButton) screenButton->SetActive(false);
    HideClickable(idleButton, idleButtonActive);
    if (const auto buttons = Owner().Get<OpenCloseCheckForPotatoLevelUIs>()) buttons->CloseAllClickableUIs();
}

void OpenShop::Close() {
    shop->SetActive(false);
    if (screenButton) screenButton->SetActive(true);
    RestoreClickable(idleButton, idleButtonActive);
    if (const auto buttons = Owner().Get<OpenCloseCheckForPotatoLevelUIs>()) buttons->OpenAllClickableUIs();
}

void ShopCloseButton::Created() {
    Owner().Child(0)->Get<Button>()->onClick.Subscribe(*this, &ShopCloseButton::CloseShop);
}

void ShopCloseButton::CloseShop() {
    Vibrations::Soft(false);
    shopOpenClose->Close();
}

}  // namespace spud
