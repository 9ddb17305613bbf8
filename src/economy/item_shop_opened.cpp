/*
 * Ties the shop's panel to the level: showing it reopens the last section, finds the skin loaders
 * again and closes the level's shop button.
 */
#include "economy/item_shop_opened.h"

#include "economy/item_shop_manager.h"
#include "economy/item_shop_menu.h"
#include "economy/money_manager.h"
#include "platform/scene/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/text.h"
#include "runner/run_manager.h"

namespace spud {

void ItemShopOpened::Enabled() {
    menuManager->CloseAllContents();
    menuManager->OpenLastActiveMenu();
    Owner().Parent()->Get<ItemShopManager>()->Initialize();
    // Without a run manager the shop still opens.
    if (const Ref<GManager> run = GManager::Instance()) run->CloseShopButton();
}

void ShopButtonOpener::Created() {
    Owner().Child(0)->Get<Button>()->onClick.Subscribe(*this, &ShopButtonOpener::OpenButton);
}

void ShopButtonOpener::OpenButton() {
    if (const Ref<GManager> run = GManager::Instance()) run->OpenShopButton();
}

// Copying the finished text keeps the format the same as the level's counter.
void MoneyMirror::Update() { text->SetText(MoneyManager::Instance()->moneyText->GetText()); }

}  // namespace spud
