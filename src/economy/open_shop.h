#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;

/// Opens and closes a shop's panel, and clears the screen's buttons out of its way meanwhile.
class OpenShop : public Component {
public:
    Ref<Button> openButton;
    Ref<Object> shop;        ///< the panel
    bool itemShop = false;   ///< serves the runner's item shop
    Ref<Object> idleButton;  ///< optional

    void Open();
    void Close();

private:
    void Created() override;

    Ref<Object> screenButton;  ///< the level's tap-to-start
    bool idleButtonActive = false;
};

/// Makes the button on its first child close the shop.
class ShopCloseButton : public Component {
public:
    Ref<OpenShop> shopOpenClose;

    void CloseShop();

private:
    void Created() override;
};

}  // namespace spud
