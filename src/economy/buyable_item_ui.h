#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;
class Image;
class Text;

/// An item's card in the shop.
class BuyableItemUI : public Component {
public:
    Ref<Image> itemImage;
    Ref<Image> itemBackgroundImage;
    Ref<Image> premiumImage;
    Ref<Button> buyButton;
    Ref<Button> highlightButton;
    Ref<Object> outline;  ///< shown while the item stands on the platform
    Ref<Text> price;
    Ref<Text> multiAdCount;
    Ref<Object> ItemWithPrice;
    Ref<Object> ItemWithOneAd;
    Ref<Object> ItemWithMultiAds;
    Ref<Object> ItemSelect;     ///< on an owned item
    Ref<Object> ItemSelected;   ///< on the worn one
    Ref<Object> loadingCircle;  ///< while no video is ready

    void OnBought();
    void OnSelected() { ShowSelected(true); }
    void ShowSelected(bool selected);
};

}  // namespace spud
