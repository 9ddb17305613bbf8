#pragma once

#include <string_view>

#include "platform/render/sprite.h"
#include "platform/scene/object.h"

// The components that stand beside the CustomerManager on every kind of customer.

namespace spud {

class Animator;
class CapsuleCollider;
class Image;
class Text;

class CustomerAnimation : public Component {
public:
    int eatingAnimationCount = 2;  ///< poses that "EatingBlend" chooses from
    Ref<Animator> animator;

    void Walk() { SetGait(true, false); }
    void Idle() { SetGait(false, true); }
    void ResetWalkAndIdle() { SetGait(false, false); }
    void Carrying();
    void NoCarrying();
    void Fry();
    void Eat();
    void Sit();

private:
    void SetGait(bool walk, bool idle);
};

/// The products in a customer's arms.
class CustomerStack : public Component {
public:
    Ref<Object> stackPoint;
    Ref<CapsuleCollider> doorPhysicCollider;
    float minDoorColliderRadius = 0.3f;  ///< in the collider's own units, as is the maximum
    float maxDoorColliderRadius = 0.6f;

    /// `count` is how many it holds already.
    void StackItem(Object& item, int count);
    void BiggerCharacterControllerAndDoorPhysicCollider();
    void SmallerCharacterControllerAndDoorPhysicCollider();

private:
    void Started() override;

    float stackHeight = 0;  ///< the shared step, in the customer's own units
};

/// The bubble over a customer: its order, the sign that no table is free, or the ring of its payment.
class CustomerUI : public Component {
public:
    Ref<Object> bubble;
    Ref<Image> orderImage;
    Ref<Text> orderCount;
    Ref<Object> imageInsideBubble;  ///< the sign that no table is free
    Ref<Object> bubbleImage;        ///< the background
    Ref<Object> paymentCanvas;
    Ref<Image> paymentFillImage;

    void OpenBubble() { bubble->SetActive(true); }
    void CloseBubble() { bubble->SetActive(false); }
    void ResetUI();
    void SetOrder(int count, Sprite image);
    void SetOrderCount(int count);
    void OpenPaymentUI();
    void ClosePaymentUI() { paymentCanvas->SetActive(false); }
    void PaymentImageFillAmount(float amount);
    /// The sign keeps the picture that it was built with.
    void OpenImageInsideBubble(Sprite image);
    void CloseImageInsideBubble();

private:
    void ShowOrderImage(Sprite image);
};

}  // namespace spud
