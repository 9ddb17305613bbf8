/*
 * Opens a dialog when the ring in front of the VIP fills, and makes its button an acceptance, free
 * at first and for a video later. The stored number behind IsFree picks the button's handler, and
 * both handlers lead to CustomerAcceptedMe.
 */
#include "idle/customers/vip_dialog.h"

#include "idle/customers/vip_customer.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "services/video_offer.h"
#include "shell/vibrations.h"

namespace spud {

void VIPCustomerFillingCanvas::Action(bool /*isAI*/, CharacterAnimation& /*characterAnimation*/) {
    // Close leaves uiOpen set, so filling the ring again does not bring the dialog back.
    if (std::exchange(uiOpen, true)) return;
    Owner().Get<VipPigRestaurantUI>()->OpenUI();
    Vibrations::Medium(false);
}

void VipPigRestaurantUI::Created() {
    if (!Prefs().Has(saveName)) Prefs().SetInt(saveName, 0);
    CheckAdReady();
}

bool VipPigRestaurantUI::IsFree() const { return Prefs().GetInt(saveName, 0) == 0; }

void VipPigRestaurantUI::CheckAdReady() {
    const bool ready = IsFree() || VideoOffer::IsAvailable();
    button->interactable = ready;
    loadingCircle->SetActive(!ready);
}

void VipPigRestaurantUI::OpenUI() {
    CheckAdReady();
    freeObject->SetActive(IsFree());
    adObject->SetActive(!IsFree());
    // Without clearing, a second opening would add a second handler, and one press would run both.
    button->onClick.Clear();
    button->onClick.Subscribe(
        *this, IsFree() ? &VipPigRestaurantUI::AcceptedVipFree : &VipPigRestaurantUI::OnClickAdButton);
    closeButton->onClick.Clear();
    closeButton->onClick.Subscribe(*this, &VipPigRestaurantUI::Close);
    ui->SetActive(true);
}

void VipPigRestaurantUI::AcceptedVipFree() {
    // The free turn is spent on success alone: if the VIP leaves because the counter is empty, the
    // next one is still free.
    if (vipCustomer->CustomerAcceptedMe()) Prefs().SetInt(saveName, 1);
}

void VipPigRestaurantUI::OnClickAdButton() {
    VideoOffer::Request(*this, [this] { vipCustomer->CustomerAcceptedMe(); });
}

void VipPigRestaurantUI::Close() { ui->SetActive(false); }

}  // namespace spud
