/*
 * Draws a pad's price from the wallet in small timed steps and shows the progress. PayStep is
 * meant to be called repeatedly while the player stands there; it limits its own pace, tints the
 * background when the wallet is empty, and returns a result from which the caller decides what to
 * store or open.
 */
#include "idle/building/payment_pad.h"

#include <algorithm>
#include <cmath>

#include "economy/pack_money_manager.h"
#include "platform/core/format.h"
#include "platform/core/game_clock.h"
#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"
#include "shell/sound_manager_general.h"

namespace spud {

namespace {
constexpr float kStepsPerPrice = 20;
constexpr double kStepInterval = 0.025;  ///< seconds
constexpr double kSoundInterval = 0.15;

// Drops any running tint and starts from the colour now visible, so a change of direction halfway
// does not jump.
void Tint(Image& image, Color to) {
    Tween::KillAllOn(image);
    const auto mix = [&image, from = image.color, to](float t) { image.color = Mix(from, to, t); };
    Tween::Value(
        image, [] { return 0.0f; }, mix, 1, 0.5f);
}
}  // namespace

void BuyCanvasComponents::Created() { thisColor = backgroundImage->color; }

void BuyCanvasComponents::PlayerHasNoMoney() {
    // The flag lets repeated calls start the tint only once; the red takes over the background's
    // own alpha.
    if (!std::exchange(backgroundImageChanged, true))
        Tint(*backgroundImage, Registry().buyingCanvasRed.WithAlpha(thisColor.a));
}

void BuyCanvasComponents::Reset() {
    // It is called in every frame while the player walks over the pad.
    if (std::exchange(backgroundImageChanged, false)) Tint(*backgroundImage, thisColor);
}

void PaymentPad::CheckUIColor() {
    if (PackMoneyManager::Instance()->money <= 0) buyCanvas->PlayerHasNoMoney();
}

PaymentPad::Step PaymentPad::PayStep(bool freeWhenBroke) {
    const double now = Time().Now();
    if (now - time <= kStepInterval) return Step::TooSoon;
    CheckUIColor();
    PackMoneyManager& wallet = *PackMoneyManager::Instance();
    // A free pad passes with an empty wallet if `freeWhenBroke` is set: nothing is paid, and it
    // counts as paid in full. Returning here leaves `time` alone, so the next call tries again
    // without waiting.
    if (wallet.money <= 0 && (cost > 0 || !freeWhenBroke)) return Step::WalletEmpty;

    // Whole units, and at least 1: a price of 50 goes in steps of 2, and a price of 10 in steps of
    // 1.
    const float step = std::max(std::floor(cost / kStepsPerPrice), 1.0f);
    const float remaining = cost - openedPart;
    // The lower bound keeps a negative balance or an overpaid price from turning the payment into
    // a refund.
    const float paid = std::max(std::min({step, remaining, wallet.money}), 0.0f);
    wallet.IncreaseMoneyAndWrite(-paid, false);
    // Adding the last step could round to just under the price.
    openedPart = paid >= remaining ? cost : openedPart + paid;

    if (now - soundTime > kSoundInterval) {
        PlayLibraryEffect(&Sounds::spending);
        soundTime = now;
    }
    Redraw();
    time = now;
    return openedPart >= cost ? Step::PaidInFull : Step::PartPaid;
}

void PaymentPad::Redraw() {
    // A free pad has no ratio to show, and dividing by its zero price is avoided.
    image->SetFillAmount(cost > 0 ? openedPart / cost : 0);
    text->SetText(cost > 0 ? FormatFloat(cost - openedPart) : "OPEN");
}

}  // namespace spud
