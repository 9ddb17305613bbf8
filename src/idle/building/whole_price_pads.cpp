/*
 * Charges a pad's whole price at once, fills a ring for a second and then hands over the goods.
 * AttemptPurchase takes the money and has the subclass store the purchase; FillRing later calls
 * Deliver for the visible effect. Started brings a stored purchase back through the same effect
 * code, without charging. BuyNewArea sells once, UpgradeArea again and again at a growing price.
 * StandingSpot is separate and just reports a player who has stopped in its trigger.
 */
#include "idle/building/whole_price_pads.h"

#include <cmath>

#include "economy/pack_money_manager.h"
#include "economy/price_buttons.h"
#include "idle/player/idle_character_collision.h"
#include "idle/player/joystick_control.h"
#include "idle/tags.h"
#include "platform/core/format.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/storage/store.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"
#include "shell/sound_manager_general.h"
#include "shell/vibrations.h"

namespace spud {
namespace {

constexpr float kFillTime = 1;        // seconds
constexpr float kWarningTime = 1;     // seconds
constexpr float kSpeedPerLevel = 1;   // metres a second
constexpr int kHighestPadLevel = 60;  // beyond what any wallet could have paid for

}  // namespace

std::string WholePricePad::Key(std::string_view word) const { return std::string(word) + Owner().name; }

void WholePricePad::ShowPrice() {
    // Cents are dropped from the display alone: 12.7 shows as "12$", while the wallet is compared
    // with and charged the full amount.
    Owner().Find("Canvas/TextMP")->Get<Text>()->SetText(FormatFixed(std::trunc(needMoneyCount), 0) + "$");
}

void WholePricePad::AttemptPurchase() {
    // Sets the flag and tests its old value in one go. Whichever way the attempt ends, the
    // sequence it starts must clear the flag, or the pad would ignore the player from then on.
    if (std::exchange(isOpenProcess, true)) return;
    PackMoneyManager& wallet = *PackMoneyManager::Instance();
    if (wallet.money < needMoneyCount) {
        Vibrations::Failure(false);
        Run(ShowNotEnough());
        return;
    }
    PlayLibraryEffect(&Sounds::buying);
    Vibrations::Buy(false);
    wallet.IncreaseMoneyAndWrite(-needMoneyCount, false);
    // Has to come before Deliver, which changes the price and level from which UpgradeArea works
    // out what to store.
    StorePurchase();
    Registry().playerCollision->InstantiateMoney();
    Run(FillRing());
}

Sequence WholePricePad::FillRing() {
    const Ref<Image> ring = Owner().Find("Canvas/Image")->Get<Image>();
    while (ring->FillAmount() < 1) {
        ring->SetFillAmount(ring->FillAmount() + Time().Delta() / kFillTime);
        co_await Seconds(0);
    }
    // Emptied for the next sale. The flag falls only after Deliver, so a new attempt already meets
    // the new price.
    ring->SetFillAmount(0);
    Deliver();
    isOpenProcess = false;
}

Sequence WholePricePad::ShowNotEnough() {
    const Ref<Object> sign = Owner().Find("Canvas/NotEnough");
    sign->SetActive(true);
    co_await Seconds(kWarningTime);
    sign->SetActive(false);
    isOpenProcess = false;
}

// A purchase from an earlier visit is delivered at once, with no ring and no charge.
void BuyNewArea::Started() { Prefs().GetInt(Key("IsBought")) == 1 ? Deliver() : ShowPrice(); }

void BuyNewArea::UnlockNewArea() {
    if (!isBought) AttemptPurchase();
}

void BuyNewArea::StorePurchase() { Prefs().SetInt(Key("IsBought"), 1); }

void BuyNewArea::Deliver() {
    isBought = true;
    Owner().Get<BoxCollider>()->SetEnabled(false);
    Owner().Find("Canvas")->SetActive(false);
    Owner().Find("NewArea")->SetActive(true);
}

void UpgradeArea::Started() {
    needMoneyCount = Prefs().GetFloat(Key("NeedMoneyCount"), needMoneyCount, 1, kHighestPrice);
    level = Prefs().GetInt(Key("Level"), level, 1, kHighestPadLevel);
    // Level 1 is the unimproved state, so a stored level of 4 adds 3 steps of speed.
    ApplyLevels(level - 1);
    ShowPrice();
}

// Half is rounded down, so a whole price stays whole: 100, 150, 225, then 225 + 112 = 337.
float UpgradeArea::NextPrice() const { return needMoneyCount + std::trunc(needMoneyCount / 2); }

void UpgradeArea::StorePurchase() {
    // Stores what Deliver will reach when the ring is full. Both use NextPrice on the same old
    // price, so the store and the pad agree.
    Prefs().SetFloat(Key("NeedMoneyCount"), NextPrice());
    Prefs().SetInt(Key("Level"), level + 1);
}

void UpgradeArea::Deliver() {
    needMoneyCount = NextPrice();
    ++level;
    ShowPrice();
    ApplyLevels(1);
}

void UpgradeArea::ApplyLevels(int count) {
    // Without the tag, a level changes just the price and the count.
    if (!Owner().HasTag(Tags::UpgradeSpeed)) return;
    Registry().joystickControl->movSpeed += static_cast<float>(count) * kSpeedPerLevel;
}

void StandingSpot::TriggerStayed(Collider& other) {
    // Raised once even if the player moves and stops again inside; leaving the trigger arms it
    // anew.
    if (hasTold || !other.Owner().HasTag(Tags::Player) || !Registry().joystickControl->isRelase) return;
    hasTold = true;
    onStood.Raise();
}

void StandingSpot::TriggerExited(Collider& other) {
    if (other.Owner().HasTag(Tags::Player)) hasTold = false;
}

}  // namespace spud
