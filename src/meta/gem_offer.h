#pragma once

#include "platform/scene/component.h"

namespace spud {

class Button;
class BuyNewThing;
class Text;

/// The panel over a buy pad that is more than half paid: it settles the rest for gems or for a video. One
/// serves all pads.
class DiamondRVForBuying : public Component {
public:
    Ref<Text> diamondCount;
    Ref<Button> adButton;
    Ref<Button> diamondButton;
    Ref<Object> loadingCircle;  ///< shown while no video is ready
    int moneyPerDiamond = 250;  ///< above 0

    /// Fills the panel for a pad with this much still to pay.
    void SetValues(float leftmoney, BuyNewThing& buyNewThing);
    /// Shows it over the player, clear of what is being carried.
    void Show();
    /// Hides it, unless another pad has filled it since.
    void Withdraw(const BuyNewThing& pad);

private:
    void Created() override;

    bool HasEnoughGems() const;
    void OnClickAdButton();
    void OnClickDiamondButton();

    int diamond = 0;  ///< the price in gems
    Ref<BuyNewThing> currentBuyingThing;
};

}  // namespace spud
