#pragma once

#include <string>

#include "idle/player/filling_image_action.h"

namespace spud {

class Button;
class VIPCustomerManagerForRestaurant;

/// The ring in front of a waiting VIP. It opens the dialog on its object, once for each stay.
class VIPCustomerFillingCanvas : public FillingImageAction {
public:
    bool uiOpen = false;

    void Action(bool isAI, CharacterAnimation& characterAnimation) override;
};

/// Offers to accept the VIP: for nothing the first time ever, and from then on for a video.
class VipPigRestaurantUI : public Component {
public:
    Ref<Button> button;
    Ref<Button> closeButton;
    Ref<Object> ui;
    Ref<Object> freeObject;
    Ref<Object> adObject;
    Ref<Object> loadingCircle;  ///< shown while no video is ready
    Ref<VIPCustomerManagerForRestaurant> vipCustomer;
    std::string saveName = "vipPigRestaurantCustomerFreeOnce";  ///< 1 once the free acceptance is spent

    void CheckAdReady();
    void OpenUI();
    void AcceptedVipFree();
    void OnClickAdButton();
    void Close();

private:
    void Created() override;
    bool IsFree() const;
};

}  // namespace spud
