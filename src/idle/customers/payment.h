#pragma once

#include "idle/player/filling_image_action.h"

namespace spud {

class Collider;
class Line;
class OnboardingPoint;

/// A cash desk's ring. The head of its queue opens it when ready to pay, and pays when it completes.
class Payment : public FillingImageAction {
public:
    Ref<Line> line;
    Ref<Collider> uiCollider;                      ///< enabled while a payment can be taken
    bool paymentActiveForPlayer = true;            ///< a cashier clears this while serving
    Ref<Object> lookPosition;                      ///< what a cashier faces
    Ref<OnboardingPoint> customerOnboardingPoint;  ///< optional; someone is ready to pay
    Ref<OnboardingPoint> saleOnboardingPoint;      ///< optional; the player has taken a payment

    void Action(bool isAI, CharacterAnimation& characterAnimation) override;
    void OpenUI();
    void CloseUI();
    bool CustomerWaitingInReception() const;
    void ClosePaymentForPlayer() { paymentActiveForPlayer = false; }
    void OpenPaymentForPlayer() { paymentActiveForPlayer = true; }
    bool ColliderIsEnable() const;
    float FillAmount() const;
};

}  // namespace spud
