/*
 * Runs one skin's card in the shop, from offer to owned to selected. A click on the buy button
 * pays with money or asks for a video, and Select then sets the state and raises `selected`. The
 * handlers of `bought` and `selected` write the ownership to the store and update the card, and
 * Started raises the same events to rebuild the card from the store.
 */
#include "economy/buyable_item.h"

#include <fmt/format.h>

#include "economy/buyable_item_ui.h"
#include "economy/item_shop_menu.h"
#include "economy/money_manager.h"
#include "platform/core/format.h"
#include "platform/core/game_clock.h"
#include "platform/services/analytics.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/vibrations.h"

namespace spud {

void BuyableItem::Created() {
    menu = Owner().Parent()->Parent()->Parent()->Get<ItemShopMenu>();
    // Ownership is stored by section and index, so giving an item another index gives it another
    // item's record.
    saveKey = fmt::format("{}_{}_Item", ShopItemTypes::NameOf(menu->type), index);
    totalAdCount = adCount;
    FillCard();

    bought.Subscribe(*this, &BuyableItem::OnBought);
    bought.Subscribe(*ui, &BuyableItemUI::OnBought);
    selected.Subscribe(*this, &BuyableItem::OnSelected);
    selected.Subscribe(*ui, &BuyableItemUI::OnSelected);
    ui->buyButton->onClick.Subscribe(*this, &BuyableItem::OnClickBuyButton);
    ui->highlightButton->onClick.Subscribe(*this, &BuyableItem::OnClickHiglightButton);
}

void BuyableItem::FillCard() {
    ui->itemImage->sprite = itemSprite;
    ui->itemBackgroundImage->sprite = backgroundSprite;
    ui->premiumImage->sprite = premiumSprite;
    // Without a badge sprite the image is switched off, not left to draw an empty one.
    ui->premiumImage->SetEnabled(static_cast<bool>(premiumSprite));
    ShowVideosWatched();
    ui->price->SetText(FormatFloat(price));
    ui->ItemWithPrice->SetActive(type == Types::Money);
    ui->ItemWithOneAd->SetActive(type == Types::Ad);
    ui->ItemWithMultiAds->SetActive(type == Types::MutipleAds);
}

void BuyableItem::ShowVideosWatched() {
    // With 3 videos in all and 2 still to watch this reads "1/3".
    ui->multiAdCount->SetText(fmt::format("{}/{}", totalAdCount - adCount, totalAdCount));
}

void BuyableItem::Started() {
    Prefs().EnsureInt(saveKey, kNotOwned);
    // A Default item counts as owned whatever the store holds, so its record is not read.
    if (state == States::Default) return ui->OnBought();

    const int stored = Prefs().GetInt(saveKey, kNotOwned, kNotOwned, kOwnedAndSelected);
    if (stored == kNotOwned) {
        ui->ItemSelect->SetActive(false);
        state = States::NonBought;
        return;
    }
    // A skin won by video stays stored as selected after another is chosen, so the section has the last word.
    const bool worn = stored == kOwnedAndSelected && menu->SelectedItem().Get() == this;
    // The handler of `bought` stores kOwned even for the worn skin, and that of `selected` then
    // puts kOwnedAndSelected back, so the order matters. For a skin no longer worn, the first also
    // clears an outdated kOwnedAndSelected.
    bought.Raise();
    if (worn) selected.Raise();
    state = worn ? States::Selected : States::Bought;
}

// Whether a video is ready can change at any moment, so video items ask again at intervals. The
// timer counts up from 0, despite its name.
void BuyableItem::Update() {
    if (type == Types::Money) return;
    remainingAdCheckingTime += Time().Delta();
    if (remainingAdCheckingTime < adAvailableCheckingTime) return;
    remainingAdCheckingTime = 0;
    RefreshBuyButton();
}

bool BuyableItem::IsAffordable() const {
    return MoneyManager::Instance() && MoneyManager::Instance()->money >= price;
}

// Does nothing once the item is owned, so it can be called at any time. The loading circle is for
// video items only.
void BuyableItem::RefreshBuyButton() {
    if (state != States::NonBought) return;
    const bool available = type == Types::Money ? IsAffordable() : VideoOffer::IsAvailable();
    ui->buyButton->interactable = available;
    ui->loadingCircle->SetActive(!available && type != Types::Money);
    if (!available) ui->ItemSelected->SetActive(false);
}

void BuyableItem::OnClickBuyButton() {
    // Money items are not polled, so the button may still be lit after the money was spent
    // elsewhere. IsAffordable is also false without a MoneyManager, which is why the payment below
    // needs no check of its own.
    if (state == States::NonBought && type == Types::Money && !IsAffordable()) return RefreshBuyButton();

    if (state == States::NonBought && type != Types::Money) {
        AskForVideo();
    } else {
        if (state == States::NonBought) MoneyManager::Instance()->IncreaseMoneyAndWrite(-price);
        // An item that is already owned comes straight here and is selected without paying.
        if (state != States::Selected) Select();
        OnBought();
    }
    Vibrations::Buy(false);
}

void BuyableItem::AskForVideo() {
    // Dims the button at once, so that a second tap does not ask again before the next refresh.
    ui->buyButton->interactable = false;
    VideoOffer::Request(
        *this, [this] { Events_onRewardedVideoAdRewardedEvent(); }, [this] { RefreshBuyButton(); });
}

void BuyableItem::Events_onRewardedVideoAdRewardedEvent() {
    // With 3 videos needed, the first two only update the count and the third goes on to Select. A
    // count of 0 from the start needs a single video, like Types::Ad.
    if (type == Types::MutipleAds && adCount > 0) {
        --adCount;
        ShowVideosWatched();
        if (adCount > 0) return RefreshBuyButton();
    }
    Select();
    Analytics().SendDesignEvent(Owner().name);
}

void BuyableItem::Select() {
    state = States::Selected;
    selected.Raise();
    menu->SaveLastSelectedItem(*this);
}

void BuyableItem::OnClickHiglightButton() {
    menu->OpenItemInPlatform(*this);
    Vibrations::Selection(false);
}

void BuyableItem::MakeNonSelected() {
    ui->ShowSelected(false);
    // Items not owned, or owned but not selected, only have their card updated. A Default item
    // becomes Bought here, and raising `bought` gives it its first record as owned.
    if (state != States::Default && state != States::Selected) return;
    state = States::Bought;
    bought.Raise();
}

void BuyableItem::ShowOnPlatform(bool shown) {
    if (objectInPlatform) objectInPlatform->SetActive(shown);
    ui->outline->SetActive(shown);
}

void BuyableItem::OnBought() { Prefs().SetInt(saveKey, kOwned); }

void BuyableItem::OnSelected() {
    menu->OpenItemInPlatform(*this);
    menu->MakeAllItemsNonSelected();
    // Written last, because unselecting an item can raise `bought`, whose handler stores kOwned.
    Prefs().SetInt(saveKey, kOwnedAndSelected);
}

}  // namespace spud
