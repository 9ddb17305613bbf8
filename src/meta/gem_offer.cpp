/*
 * Settles the rest of a buy pad's price for gems or for a video. SetValues stores the pad and its
 * price in gems, and the other methods work from those two, so it must run before Show or a click.
 * Both buttons end in the pad's OpenWithRV.
 */
#include "meta/gem_offer.h"

#include "economy/gem_manager.h"
#include "idle/building/buy_new_thing.h"
#include "idle/player/character_stack.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/game_components.h"

namespace spud {
namespace {

Vec3 OffsetFor(int itemsInHand) {
    if (itemsInHand >= 4) return {1, 9, -3};
    return kUp * (itemsInHand == 3 ? 7.25f : itemsInHand == 2 ? 7.5f : 7.0f);
}

}  // namespace

void DiamondRVForBuying::Created() {
    adButton->onClick.Subscribe(*this, &DiamondRVForBuying::OnClickAdButton);
    diamondButton->onClick.Subscribe(*this, &DiamondRVForBuying::OnClickDiamondButton);
}

void DiamondRVForBuying::SetValues(float leftmoney, BuyNewThing& buyNewThing) {
    // Whole gems, rounded down but at least one: at 250 a gem, 1100 left costs 4 and 100 left
    // costs 1.
    diamond = std::max(static_cast<int>(leftmoney / static_cast<float>(moneyPerDiamond)), 1);
    diamondCount->SetText(std::to_string(diamond));
    currentBuyingThing = buyNewThing;
    adButton->interactable = VideoOffer::IsAvailable();
    loadingCircle->SetActive(!adButton->interactable);
    diamondButton->interactable = HasEnoughGems();
}

void DiamondRVForBuying::Show() {
    const Object& player = *Registry().player;
    const Vec3 feet{player.Position().x, currentBuyingThing->Owner().Position().y, player.Position().z};
    Owner().SetPosition(feet + OffsetFor(player.Get<CharacterStack>()->HandCount()));
    Owner().SetActive(true);
}

void DiamondRVForBuying::Withdraw(const BuyNewThing& pad) {
    if (currentBuyingThing && &*currentBuyingThing == &pad) Owner().SetActive(false);
}

bool DiamondRVForBuying::HasEnoughGems() const {
    return GemManager::Instance()->currencyAmount >= static_cast<float>(diamond);
}

// A pad that opens withdraws the panel.

void DiamondRVForBuying::OnClickAdButton() {
    // The pad is captured by value, since the panel may be filled for another one before the video
    // is over.
    VideoOffer::Request(*this, [pad = currentBuyingThing] { pad->OpenWithRV(); });
}

void DiamondRVForBuying::OnClickDiamondButton() {
    // The button's state dates from SetValues, so the payment and the gems are checked again at
    // the press.
    if (currentBuyingThing->IsPaid() || !HasEnoughGems()) return;
    currentBuyingThing->OpenWithRV();
    GemManager::Instance()->IncreaseCurrencyAndSave(static_cast<float>(-diamond));
}

}  // namespace spud
