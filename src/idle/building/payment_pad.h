#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace spud {

class Image;
class Text;

/// Tints a pad's background while the player stands on it with no money.
class BuyCanvasComponents : public Component {
public:
    Ref<Image> backgroundImage;

    void PlayerHasNoMoney();
    void Reset();

private:
    void Created() override;

    Color thisColor;  ///< the background's own
    bool backgroundImageChanged = false;
};

/// Base of the pads that draw their price from the wallet in steps while the player stands on them.
class PaymentPad : public Component {
public:
    float cost = 20;
    float openedPart = 0;  ///< paid so far
    Ref<Image> image;      ///< the ring
    Ref<Text> text;        ///< what is left to pay
    Ref<BuyCanvasComponents> buyCanvas;

    float Cost() const { return cost; }
    float OpenedPart() const { return openedPart; }
    void CheckUIColor();

protected:
    enum class Step { TooSoon, WalletEmpty, PartPaid, PaidInFull };

    /// Pays a twentieth of the price, or what is left of the price or in the wallet. Stores nothing. A free
    /// price is taken from an empty wallet only when `freeWhenBroke`.
    Step PayStep(bool freeWhenBroke = true);
    void Redraw();

private:
    double time = 0;       ///< game time of the last step
    double soundTime = 0;  ///< and of the last sound
};

}  // namespace spud
