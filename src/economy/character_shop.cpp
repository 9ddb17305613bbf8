/*
 * Runs a shop in which tapping a card puts a model on a platform and opens either a buy panel or a
 * select panel beneath it. The tap passes from the card through ShopManager, which remembers the
 * character and fills one panel with it. A purchase, by money or by video, stores a 1 under the
 * card's key, moves on to the select panel and at once puts the character on the player. Two kinds
 * of stored value link the parts: one key per card for ownership, and one index for the character
 * in use.
 */
#include "economy/character_shop.h"

#include "economy/pack_money_manager.h"
#include "economy/price_buttons.h"
#include "idle/player/character_animation.h"
#include "idle/player/character_models.h"
#include "platform/animation/animator.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/video_offer.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr float kLockedAlpha = 0.7f;

// The upper bound is the last child, so with 4 models a stored 3 is used, while a stored 6 names
// no model and reads as 0.
int ActiveCharacterAmong(const Object& models) {
    return Prefs().GetInt(kActiveCharacterKey, 0, 0, models.ChildCount() - 1);
}

/// Hides it first too, so that it is enabled anew.
void ShowAloneAmongSiblings(Object& model) {
    // The model is among its own parent's children, so the loop switches it off as well. On the
    // platform, switching it back on is what reruns ShopPlatformCharacter::Enabled, and with it
    // the starting animation.
    for (Object* sibling : model.Parent()->Children()) sibling->SetActive(false);
    model.SetActive(true);
}

}  // namespace

// A card

std::string BuyableCharacter::SaveKey() const { return characterName + characterObjectInPlatform->name; }

bool BuyableCharacter::IsOwned() const { return Prefs().GetInt(SaveKey()) != 0; }

// A level of -1 seeds the key with 1, which makes the character owned without a purchase; 0 or
// above seeds it with 0.
void BuyableCharacter::Created() {
    Prefs().EnsureInt(SaveKey(), characterLevel < 0 ? 1 : 0);
    button->onClick.Subscribe(*this, &BuyableCharacter::OpenCharacter);
}

// The lock is tested before ownership, so a card with level 5 shows "LVL 5" and stays off even if
// its key is set. It runs at each enabling, and OnBought covers a purchase made while the card is
// on show.
void BuyableCharacter::Initialize() {
    const bool locked = characterLevel > 0;
    image->sprite = locked ? lockedImage : characterImage;
    name->color.a = locked ? kLockedAlpha : 1;
    if (locked) {
        name->SetText("LVL " + std::to_string(characterLevel));
        button->interactable = false;
    } else if (IsOwned()) {
        name->SetText(characterName);
        button->interactable = true;
    } else {
        name->SetText(FormatFloat(characterPrice) + "$");
    }
}

void BuyableCharacter::OpenCharacter() {
    Vibrations::Light(false);
    ShopManager& shop = *Registry().shopManager;
    shop.CharacterButtonClicked(*button);
    // Only a 1 opens the select panel, though the card reads as owned for any stored value but 0.
    const bool bought = Prefs().GetInt(SaveKey()) == 1;
    // The card's place among its siblings goes along as the character's index, so moving cards
    // without moving both sets of models would show and store a different character.
    shop.OpenCharacterInPlatform(*characterObjectInPlatform, bought, characterPrice, SaveKey(),
                                 *characterInScene, Owner().SiblingIndex(), *this);
}

void BuyableCharacter::OnBought() { name->SetText(characterName); }

// The platform

void ShopManager::Created() {
    Prefs().EnsureInt(kActiveCharacterKey, 0);
    platformCharacters->Child(ActiveCharacterAmong(*platformCharacters))->SetActive(true);
}

void ShopManager::CharacterButtonClicked(Button& button) {
    // The old button is switched on before the new one is switched off, so a second call with the
    // same button still leaves it off.
    if (lastCharacterButtonClicked) lastCharacterButtonClicked->interactable = true;
    button.interactable = false;
    lastCharacterButtonClicked = button;
}

void ShopManager::OpenCharacterInPlatform(Object& character, bool bought, float price, std::string saveKey,
                                          Object& inScene, int index, BuyableCharacter& buyableCharacter) {
    ShowAloneAmongSiblings(character);
    // Both are kept before the branch because OpenSelectButton takes no arguments and reads them,
    // now for an owned character or later, once a purchase has gone through.
    characterInScene = inScene;
    characterIndex = index;
    if (bought) return OpenSelectButton();
    buyButtonScript->Initialize(price, std::move(saveKey), buyableCharacter);
    selectButton->SetActive(false);
    buyButton->SetActive(true);
}

void ShopManager::OpenSelectButton() {
    buyButton->SetActive(false);
    // The platform model is looked up by index and not taken from the object that was opened, so
    // the two agree only while cards and models are in the same order.
    selectButtonScript->Initialize(*characterInScene, characterIndex,
                                   *platformCharacters->Child(characterIndex));
    selectButton->SetActive(true);
}

// Buying

void ShopBuyButton::Created() {
    priceButton->onClick.Subscribe(*this, &ShopBuyButton::BuyCharacter);
    adButton->onClick.Subscribe(*this, &ShopBuyButton::BuyCharacterWithAd);
}

// Keeps the price, key and card for a later tap. Each call replaces those of the character shown
// before, so the buttons act on the latest one.
void ShopBuyButton::Initialize(float price, std::string saveKey, BuyableCharacter& card) {
    characterPrice = price;
    characterSaveKey = std::move(saveKey);
    buyableCharacter = card;
    moneyImage->Owner().SetActive(true);
    priceText->SetText(FormatFloat(price));
    ShowOffers();
    adButton->Owner().SetActive(true);
}

// An exact match is enough: with 500 in the wallet a price of 500 can be paid and leaves 0.
bool ShopBuyButton::IsAffordable() const { return PackMoneyManager::Instance()->money >= characterPrice; }

void ShopBuyButton::ShowOffers() {
    ShowAffordable(*priceButton, *priceText, *moneyImage, IsAffordable());
    adButton->interactable = VideoOffer::IsAvailable();
    // The circle takes the inverse of the ad button's state, so that state has to be set first.
    adButton->Owner().Find("LoadingCircle")->SetActive(!adButton->interactable);
}

void ShopBuyButton::BuyCharacter() {
    // A pad under the player goes on drawing from the wallet while the shop is open.
    if (!IsAffordable()) return ShowOffers();
    // The price goes in as a negative amount, so a price of 250 adds -250 to the wallet.
    PackMoneyManager::Instance()->IncreaseMoneyAndWrite(-characterPrice, false);
    CharacterBought();
}

// No money is taken here; the request's callback joins the paid path at CharacterBought.
void ShopBuyButton::BuyCharacterWithAd() {
    VideoOffer::Request(*this, [this] { CharacterBought(); });
}

// OpenSelectButton has to come before OpenCharacterInScene, because it gives the select script
// this character's models and index. Without it the last call would put on whichever character was
// selectable before. It also means selectButton and the manager's selectButtonScript must be the
// same component.
void ShopBuyButton::CharacterBought() {
    Vibrations::Medium(false);
    Prefs().SetInt(characterSaveKey, 1);
    Registry().shopManager->OpenSelectButton();
    buyableCharacter->OnBought();
    selectButton->OpenCharacterInScene();
}

// Selecting

void ShopSelectButton::Created() { button->onClick.Subscribe(*this, &ShopSelectButton::OpenCharacterInScene); }

void ShopSelectButton::Initialize(Object& inScene, int index, Object& inPlatform) {
    characterInScene = inScene;
    characterIndex = index;
    characterInPlatform = inPlatform;
    ShowSelected(index == ActiveCharacterAmong(*inScene.Parent()));
}

void ShopSelectButton::ShowSelected(bool selected) {
    buttonText->SetText(selected ? "SELECTED" : "SELECT");
    button->interactable = !selected;
}

// Runs on a tap and straight after a purchase. The stored index is what ActiveCharacterAmong later
// reads to find the character in use.
void ShopSelectButton::OpenCharacterInScene() {
    Vibrations::Soft(false);
    Registry().idleCharacterAnimation->CharacterChanged(*characterInScene);
    Prefs().SetInt(kActiveCharacterKey, characterIndex);
    ShowAloneAmongSiblings(*characterInScene);
    characterInPlatform->Get<ShopPlatformCharacter>()->CharacterSelected();
    ShowSelected(true);
}

// A model on the platform

void ShopPlatformCharacter::Created() { animator = Owner().GetInChildren<Animator>(); }

void ShopPlatformCharacter::Enabled() {
    if (!animator) return;
    if (openWithAStartingAnim) {
        // The blend value is set before the trigger, so that the animation starts with its variant
        // already chosen.
        animator->SetFloat("StartBlendValue", static_cast<float>(startingAnimCount));
        animator->SetTrigger("Start");
    }
    PickIdle();
}

void ShopPlatformCharacter::CharacterSelected() {
    if (!animator) return;
    // The upper bound is exclusive: a count of 1 gives only 0, and an idle count of 2 gives 0 or
    // 1.
    animator->SetFloat("SuccessBlendValue", static_cast<float>(Rng().Int(0, successAnimationCount)));
    animator->SetTrigger("Success");
    PickIdle();
}

void ShopPlatformCharacter::PickIdle() {
    animator->SetFloat("IdleBlendValue", static_cast<float>(Rng().Int(0, idleAnimationCount)));
}

}  // namespace spud
