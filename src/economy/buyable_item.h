#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/render/sprite.h"
#include "platform/scene/component.h"

namespace spud {

class BuyableItemUI;
class ItemShopMenu;

/// A skin in the item shop. Its section is on its great-grandparent.
class BuyableItem : public Component {
public:
    enum class Types { Money, Ad, MutipleAds };
    enum class States { NonBought, Default, Bought, Selected };

    Sprite itemSprite;
    Sprite backgroundSprite;
    Sprite premiumSprite;  ///< optional badge
    float price = 0;
    Ref<Object> objectInPlatform;  ///< optional preview
    Types type = Types::Money;
    int adCount = 0;                   ///< videos still needed; not stored
    States state = States::NonBought;  ///< Default is the player's from the start
    int index = 0;                     ///< position in its section
    Ref<BuyableItemUI> ui;
    float adAvailableCheckingTime = 3;  ///< seconds
    Event<> bought;
    Event<> selected;

    void OnClickBuyButton();
    void OnClickHiglightButton();
    void MakeNonSelected();
    /// Shows and hides the preview and the card's outline.
    void OpenObject() { ShowOnPlatform(true); }
    void CloseObject() { ShowOnPlatform(false); }

protected:
    virtual void Events_onRewardedVideoAdRewardedEvent();

private:
    /// What is stored under saveKey.
    enum Ownership { kNotOwned, kOwned, kOwnedAndSelected };

    void Created() override;
    void Enabled() override { RefreshBuyButton(); }
    void Started() override;
    void Update() override;

    void FillCard();
    void ShowVideosWatched();
    void ShowOnPlatform(bool shown);
    void RefreshBuyButton();
    bool IsAffordable() const;
    void AskForVideo();
    void Select();
    void OnBought();
    void OnSelected();

    Ref<ItemShopMenu> menu;
    std::string saveKey;
    int totalAdCount = 0;
    float remainingAdCheckingTime = 0;
};

/// Beside a potato skin's BuyableItem.
class BuyablePotatoValues : public Component {
public:
    int income = 1;  ///< money for each potato at the finish
};

}  // namespace spud
