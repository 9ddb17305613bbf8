/*
 * Three components turn a customer's state into what is seen: animator parameters, products
 * stacked on a point of its body, and a bubble whose parts are switched on and off. Their callers
 * set the timing; nothing here runs each frame. In the bubble, the order, the sign and the payment
 * ring share one space, so a method that shows one of them first clears the rest through ResetUI.
 */
#include "idle/customers/customer_companions.h"

#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"

namespace spud {

void CustomerAnimation::SetGait(bool walk, bool idle) {
    animator->SetBool("Walk", walk);
    animator->SetBool("Idle", idle);
}

void CustomerAnimation::Carrying() { animator->SetTrigger("Carrying"); }
void CustomerAnimation::NoCarrying() { animator->SetTrigger("NoCarrying"); }
void CustomerAnimation::Fry() { animator->SetTrigger("Fry"); }

void CustomerAnimation::Eat() {
    // The upper bound is exclusive, so a count of 2 gives pose 0 or 1. The blend is set before the
    // trigger so that the pose is chosen when the animation starts.
    animator->SetFloat("EatingBlend", static_cast<float>(Rng().Int(0, eatingAnimationCount)));
    animator->SetTrigger("Eat");
}

void CustomerAnimation::Sit() {
    ResetWalkAndIdle();
    animator->SetTrigger("Sit");
}

// Products become children of the customer and are scaled with it. At a scale of 2, a shared step
// of 0.3 becomes 0.15 here and still looks like 0.3.
void CustomerStack::Started() { stackHeight = Registry().stackHeight / Owner().LocalScale().x; }

void CustomerStack::StackItem(Object& item, int count) {
    item.SetParent(stackPoint);
    Tween::LocalMove(item, {0, stackHeight * static_cast<float>(count), 0}, 0.2f);
    Tween::LocalRotate(item, Vec3{0}, 0.19f);
    BiggerCharacterControllerAndDoorPhysicCollider();
}

void CustomerStack::BiggerCharacterControllerAndDoorPhysicCollider() {
    doorPhysicCollider->radius = maxDoorColliderRadius;
}

void CustomerStack::SmallerCharacterControllerAndDoorPhysicCollider() {
    doorPhysicCollider->radius = minDoorColliderRadius;
}

void CustomerUI::ShowOrderImage(Sprite image) {
    orderImage->sprite = image;
    // Without a sprite it would draw as a white square.
    orderImage->SetEnabled(static_cast<bool>(image));
}

void CustomerUI::ResetUI() {
    orderCount->SetText("");
    ShowOrderImage({});
    imageInsideBubble->SetActive(false);
    paymentCanvas->SetActive(false);
}

void CustomerUI::SetOrder(int count, Sprite image) {
    SetOrderCount(count);
    ShowOrderImage(image);
}

// The reset also removes the picture, which is why SetOrder sets the count first and the picture
// after it.
void CustomerUI::SetOrderCount(int count) {
    ResetUI();
    orderCount->SetText(std::to_string(count));
}

void CustomerUI::OpenPaymentUI() {
    ResetUI();
    orderCount->Owner().SetActive(false);
    orderImage->Owner().SetActive(false);
    bubbleImage->SetActive(false);
    paymentCanvas->SetActive(true);
    OpenBubble();
}

void CustomerUI::PaymentImageFillAmount(float amount) { paymentFillImage->SetFillAmount(amount); }

// The background comes back on here because OpenPaymentUI switches it off. The reset hides the
// sign too, so it has to come before the sign is shown.
void CustomerUI::OpenImageInsideBubble(Sprite /*image*/) {
    bubbleImage->SetActive(true);
    ResetUI();
    imageInsideBubble->SetActive(true);
    OpenBubble();
}

void CustomerUI::CloseImageInsideBubble() {
    CloseBubble();
    ResetUI();
}

}  // namespace spud
