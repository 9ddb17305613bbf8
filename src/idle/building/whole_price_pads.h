#pragma once

// Pads that charge their whole price in one go. Their keys in the store end in the name of their object.

#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace spud {

class Image;
class Text;

/// Its child "Canvas" holds the ring "Image", the price "TextMP" and the sign "NotEnough".
class WholePricePad : public Component {
public:
    float needMoneyCount = 0;    ///< the price
    bool isOpenProcess = false;  ///< the ring is filling or the sign is up; attempts are ignored meanwhile

protected:
    void AttemptPurchase();
    void ShowPrice();
    std::string Key(std::string_view word) const;

    /// In the frame of the charge, so that leaving while the ring fills loses nothing.
    virtual void StorePurchase() = 0;
    /// Once the ring is full.
    virtual void Deliver() = 0;

private:
    Sequence FillRing();
    Sequence ShowNotEnough();
};

/// Shows its child "NewArea" for good.
class BuyNewArea : public WholePricePad {
public:
    bool isBought = false;

    void UnlockNewArea();

private:
    void Started() override;
    void StorePurchase() override;
    void Deliver() override;
};

/// Sells level after level, each dearer by half. Tagged "UpgradeSpeed", each makes the player faster.
class UpgradeArea : public WholePricePad {
public:
    static constexpr float kRestingAlpha = 100.0f / 255;  ///< of "Canvas/ImageBg", with nobody on the pad

    int level = 1;

    void SetMoneyToUpgradeArea() { AttemptPurchase(); }

private:
    void Started() override;
    void StorePurchase() override;
    void Deliver() override;
    float NextPrice() const;
    void ApplyLevels(int count);
};

/// Beside a trigger: tells when the player comes to a stop in it, once for each stay.
class StandingSpot : public Component {
public:
    Event<> onStood;

    void TriggerStayed(Collider& other) override;
    void TriggerExited(Collider& other) override;

private:
    bool hasTold = false;
};

}  // namespace spud
