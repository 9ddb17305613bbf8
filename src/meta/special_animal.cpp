/*
 * Lets an animal stop the player and offer gems. TriggerEntered gives the pop-up its animal, shows
 * it, blocks input and switches on the front camera; a button then leads to Pay, and Close sends
 * the animal back to its pool and undoes the blocking. isPaid limits an opening to one payment,
 * and awaitsVideo keeps the plain button from paying while a video is pending.
 */
#include "meta/special_animal.h"

#include "economy/gem_manager.h"
#include "idle/player/character_stack.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "platform/ui/button.h"
#include "services/video_offer.h"
#include "shell/game_components.h"

namespace spud {
namespace {

constexpr float kCameraReturnTime = 1.35f;  ///< seconds

CharacterStack& PlayerStack() { return *Registry().player->Get<CharacterStack>(); }

}  // namespace

void SpecialAnimalPopup::Created() {
    normalButton->onClick.Subscribe(*this, &SpecialAnimalPopup::OnClickNormalButton);
    adButton->onClick.Subscribe(*this, &SpecialAnimalPopup::OnClickAdButton);
}

void SpecialAnimalPopup::Enabled() {
    isPaid = false;
    adButton->interactable = VideoOffer::IsAvailable();
    loadingCircle->SetActive(!adButton->interactable);
    // Close hides this child, so it has to be shown again at each opening.
    Owner().Child(0)->SetActive(true);
}

void SpecialAnimalPopup::OnClickNormalButton() {
    if (!awaitsVideo) Pay(kPlainGems);
}

void SpecialAnimalPopup::OnClickAdButton() {
    if (isPaid || std::exchange(awaitsVideo, true)) return;
    if (!VideoOffer::Request(
            *this, [this] { Pay(kVideoGems); }, [this] { awaitsVideo = false; })) {
        // A refused request must free the plain button again.
        awaitsVideo = false;
    }
}

void SpecialAnimalPopup::Pay(int gems) {
    if (std::exchange(isPaid, true)) return;
    GemManager::Instance()->CreateCurrency(gems, true, normalButton->Owner().Position(), true, false, 0);
    Close();
}

void SpecialAnimalPopup::Close() {
    // The buttons come back at once, and the stick when the camera has.
    Registry().OpenAllClickableUIs();
    specialAnimal->Get<PoolObject>()->SendBackToPool();
    CharacterStack& stack = PlayerStack();
    stack.CheckIfCharacterCarryingSomethingInHandAfterCharacterChanged();
    stack.OpenAllHandStacks();
    stack.frontCamera->SetActive(false);
    Owner().Child(0)->SetActive(false);
    // The pop-up's own object stays active for these 1.35 seconds with its window hidden, so
    // TriggerEntered starts no new offer until the stick is back.
    CallLater(kCameraReturnTime, [this] {
        Registry().OpenJoystick();
        Owner().SetActive(false);
    });
}

void SpecialAnimal::TriggerEntered(Collider& other) {
    if (!other.Owner().HasTag(Tags::Player) || popup->Owner().IsActive()) return;
    popup->specialAnimal = Owner();
    popup->Owner().SetActive(true);
    Registry().StopAndCloseInput();
    Registry().CloseAllClickableUIs();
    PlayerStack().CloseAllHandStacks();
    PlayerStack().frontCamera->SetActive(true);
}

}  // namespace spud
