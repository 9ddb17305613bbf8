#pragma once

#include "idle/player/filling_image_action.h"

namespace spud {

class Collider;
class Line;

/// A cash desk's ring. The head of its queue opens it when ready to pay, and pays when it completes.
class Payment : public FillingImageAction {
public:
    Ref<Line> line;
    Ref<Collider> uiCollider;            ///< enabled while a payment can be taken
    bool paymentActiveForPlayer = true;  ///< a cashier clears this while serving
    Ref<Object> lookPosition;            ///< what a cashier faces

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
