#include "idle/customers/payment.h"

#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/player/idle_character_collision.h"
#include "meta/onboarding_point.h"
#include "platform/physics/collider.h"
#include "platform/ui/image.h"
#include "shell/game_components.h"

namespace spud {

void Payment::Action(bool isAI, CharacterAnimation& /*characterAnimation*/) {
    if (!isAI) TellOnboarding(saleOnboardingPoint);
    if (const Ref<Object> head = line->FirstCustomer()) {
        head->Get<CustomerManager>()->PayMoney();
        line->RemoveCustomerFromLine("", true);
    }
    CloseUI();
}

void Payment::OpenUI() {
    TellOnboarding(customerOnboardingPoint);
    uiCollider->SetEnabled(true);
}

void Payment::CloseUI() {
    uiCollider->SetEnabled(false);
    fillingImage->SetFillAmount(0);
    // A disabled trigger reports no exit, so a player standing here has to be told. One who is busy elsewhere
    // must not be disturbed.
    IdleCharacterCollision& player = *Registry().playerCollision;
    if (player.colliderTouched == uiCollider) player.NullValues();
}

bool Payment::CustomerWaitingInReception() const { return line->CustomerCount() > 0; }

bool Payment::ColliderIsEnable() const { return uiCollider->IsEnabled(); }

float Payment::FillAmount() const { return fillingImage->FillAmount(); }

}  // namespace spud
