/*
 * Gives the four pickups their rewards. The two bags read an amount from the store when the offer
 * is shown and again when it is paid, then save a larger one for the next bag while the limit is
 * not reached; the two boosts are switched on in components under the player. Each GiveReward asks
 * for a successor before it hides the pickup, and MoneyBag drops that request when
 * complationMoneyForBuyingAreas is set.
 */
#include "meta/rv_kinds.h"

#include <algorithm>

#include "economy/gem_manager.h"
#include "economy/pack_money_manager.h"
#include "meta/boosts.h"
#include "platform/storage/store.h"
#include "platform/ui/text.h"
#include "shell/game_components.h"

namespace spud {
namespace {

// What the next bag pays.
constexpr std::string_view kMoneyKey = "MoneyValueMoneyBag";
constexpr std::string_view kDiamondKey = "MoneyValueDiamondBag";

// The upper bound leaves room for a last raise that passes the limit. With 100, 500 and 20 it is
// 520, and the amounts run 100, 120 and so on to 500; with 3, 3 and 0 it is 3, and the amount
// stays there.
int StoredAmount(std::string_view key, int starting, int limit, int increase) {
    return Prefs().GetInt(key, starting, 1, std::max(starting, limit + increase));
}

template <class Boost>
Boost& PlayerBoost() {
    return *Registry().player->Find("RVs")->GetInChildren<Boost>();
}

}  // namespace

int MoneyBag::Amount() const {
    return StoredAmount(kMoneyKey, startingMoneyAmount, limitMoneyAmount, increaseMoneyAmount);
}

void MoneyBag::Enabled() {
    RV::Enabled();
    description->SetText(std::to_string(Amount()));
}

Sequence MoneyBag::GiveReward() {
    co_await NextFrame();
    const int amount = Amount();
    PackMoneyManager::Instance()->CreateMoney(amount, true, Root().Position(), false, true, 0, false, true);
    co_await NextFrame();
    if (amount < limitMoneyAmount) Prefs().SetInt(kMoneyKey, amount + increaseMoneyAmount);
    ReInstantiateRV();
    Root().SetActive(false);
}

void MoneyBag::ReInstantiateRV() {
    if (!complationMoneyForBuyingAreas) RV::ReInstantiateRV();
}

int DiamondBag::Amount() const {
    return StoredAmount(kDiamondKey, startingDiamondAmount, limitDiamondAmount, increaseDiamondAmount);
}

void DiamondBag::Enabled() {
    RV::Enabled();
    valueText->SetText(std::to_string(Amount()));
}

Sequence DiamondBag::GiveReward() {
    co_await NextFrame();
    const int amount = Amount();
    GemManager::Instance()->CreateCurrency(amount, true, Root().Position(), false, false, 0);
    co_await NextFrame();
    if (amount < limitDiamondAmount) Prefs().SetInt(kDiamondKey, amount + increaseDiamondAmount);
    ReInstantiateRV();
    Root().SetActive(false);
}

Sequence HoverBoard::GiveReward() {
    PlayerBoost<HoverboardRV>().SetHoverboard(true, Owner());
    ReInstantiateRV();
    Owner().SetActive(false);
    co_return;
}

Sequence MagicGlove::GiveReward() {
    PlayerBoost<MagicGloveRV>().SetGlove(true, Owner());
    ReInstantiateRV();
    Owner().SetActive(false);
    co_return;
}

}  // namespace spud
