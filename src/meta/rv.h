#pragma once

#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace spud {

class Animator;
class Button;

enum class RvTypes { moneyBag, hoverboard, diamondBag, magicGlove };

/// Base of the pickups that are had for a rewarded video ("RV"). It sits on the offer, a child of the pickup's
/// root that is shown while the player stands still in the root's trigger.
class RV : public Component {
public:
    static constexpr std::string_view kOfferName = "AdsOverlayCanvas";

    const RvTypes rvType;
    std::string key = "FirstFree";  ///< stored as 1 once the free use is spent
    bool firstOneFree = true;
    bool dontCloseWithPlayerTouch = false;  ///< walking away never removes it
    Ref<Button> adBtn;
    Ref<Button> closeBtn;
    Ref<Object> adImage;
    Ref<Object> textBtnAd;
    Ref<Object> textBtnFree;
    Ref<Object> loadingCircle;
    Ref<Object> canvas;      ///< the offer's panel
    Ref<Animator> animator;  ///< optional; gets "trigger" at the reward

    bool closedViaButton = false;  ///< keeps the offer shut until the player has left

    /// The offer of the pickup with this root.
    static Ref<RV> Of(const Object& pickup);

    bool IsFree() const;
    void Open();
    /// The second close removes the pickup.
    void Close();
    void Reset() { closedViaButton = false; }
    /// Removes the pickup, unless it is being looked at or used.
    void TimeOut();
    /// The reward. A pickup gives it once.
    void Events_onRewardedVideoAdRewardedEvent();
    /// Asks the scene's spawner for a successor.
    virtual void ReInstantiateRV();

protected:
    explicit RV(RvTypes rvType) : rvType(rvType) {}

    Object& Root() const;
    /// Ends by asking for a successor and hiding what is left of the pickup.
    virtual Sequence GiveReward() = 0;
    /// Each time the offer is shown.
    void Enabled() override { ArrangeButtons(); }

private:
    void Created() override;
    void ArrangeButtons();
    void Request();
    void Remove();

    int closeTime = 0;  ///< closes so far
    bool isGettingRv = false;
    bool isRemoved = false;
};

/// On a pickup's root: takes it away when nobody has used it in time.
class RVClosing : public Component {
public:
    float remainingTimeInSeconds = 60;
    Ref<RV> rv;

private:
    void Created() override;
};

}  // namespace spud
