#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "idle/building/payment_pad.h"
#include "platform/scene/object.h"

namespace spud {

class BuyNewThingWithSelection;
class OnboardingPoint;
class Worker;

/// A buy pad: a priced spot on the floor that, once paid, opens an area and the next links of the unlock chain.
/// Its stored keys end in its object's name and its `saveName`.
class BuyNewThing : public PaymentPad {
public:
    Ref<Object> notEnoughWarning;  ///< optional
    Ref<Object> canvas;            ///< its display and trigger
    Ref<Object> oldArea;           ///< shown while it is closed
    Ref<Object> newArea;           ///< shown once it is open; the first child carries the Buyables
    Ref<Object> upgrade;           ///< optional; shown once it is open
    std::string saveName;
    std::vector<Ref<BuyNewThing>> buyAreaOpenToAfterBuy;  ///< the next pads
    std::vector<Ref<Worker>> workerOpenToAfterBuy;        ///< who may be hired from then on
    std::vector<Ref<Object>> objectsToOpenAfterBuy;
    std::vector<Ref<Object>> objectsToCloseAfterBuy;
    std::vector<Ref<Object>> objectsToOpenInOrderAfterBuy;  ///< pop in one after another
    Ref<Object> closingOldAreaVFX;
    Ref<Object> camera;                    ///< its own shot, which the pad before it shows
    Ref<OnboardingPoint> onboardingPoint;  ///< optional
    bool firstObject = false;
    bool saveThisWhenBought = false;  ///< also store that it is open, which a free pad needs

    bool IsOpen() const { return isOpen; }
    /// Open, or waiting only for the choice of a variant.
    bool IsPaid() const { return isOpen || optionsShown; }

    /// One payment step.
    void OpeningProcess();
    void PlayerExitTrigger();
    /// The rest of the price was settled without money.
    void OpenWithRV();
    void Open(bool withRv);
    /// Swaps the pad for the area, and no more.
    void OpenArea();
    /// Puts away all that opening this pad will bring out.
    void InitializeOtherObjectsAffectedByThisArea();

    /// Shows the first pad's shot a second from now, unless it is paid.
    void FirstObjectToBought();
    void OpenCameraInStart();
    void CloseOldAreaVFX();

    void SaveSystem();
    void SaveThisBought();
    void SaveType(uint8_t type);

private:
    void Enabled() override;
    void Started() override { SetStepArea(); }
    void Disabled() override;

    void SetStepArea();
    void OpenAreaInStart();
    void CloseArea();
    Ref<BuyNewThingWithSelection> Variants() const;
    void OpenButtonsIfThereIsOptions();
    void OfferGems();
    void HideGemOffer();
    void OpenAreaNew(bool withRV);
    void GrantStars();
    void ArrangeObjectAffectedByThisAfterBought(bool newBought);
    void CheckSliding();
    Sequence OpenOneByOne(bool newBought);
    Sequence OpenObjectsInOrder(float interval);
    Sequence FlashOldAreaVFX();
    std::string Key(std::string_view prefix) const;

    bool isOpen = false;
    bool optionsShown = false;
    bool diamondRVCheckedOnce = false;  ///< the gem offer was shown during this stay
};

/// Closes every pad's unlocks when the scene loads. The pads then reopen what was bought, link by link.
class BuyAreaManager : public Component {
public:
    std::string areasTag;  ///< of the pads' objects
    std::vector<Ref<Object>> newAreas;
    std::vector<Ref<BuyNewThing>> extraNewAreas;  ///< pads that are built inactive, which no search finds

    void FindNewAreas();

private:
    void Created() override;
};

}  // namespace spud
