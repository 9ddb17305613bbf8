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

constexpr float kEmptyingTime = 0.35f;  // seconds of a bag's last animation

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

void MoneyBag::GiveReward() {
    const int amount = Amount();
    PackMoneyManager::Instance()->CreateMoney(amount, true, Root().Position(), false, true, 0, false, true);
    if (amount < limitMoneyAmount) Prefs().SetInt(kMoneyKey, amount + increaseMoneyAmount);
    DestroyAfter(Root(), kEmptyingTime);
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

void DiamondBag::GiveReward() {
    const int amount = Amount();
    GemManager::Instance()->CreateCurrency(amount, true, Root().Position(), false, false, 0);
    if (amount < limitDiamondAmount) Prefs().SetInt(kDiamondKey, amount + increaseDiamondAmount);
    DestroyAfter(Root(), kEmptyingTime);
}

void HoverBoard::GiveReward() { PlayerBoost<HoverboardRV>().SetHoverboard(true, Owner()); }

void MagicGlove::GiveReward() { PlayerBoost<MagicGloveRV>().SetGlove(true, Owner()); }

}  // namespace spud
