#include "meta/pad_money_bag.h"

#include "meta/rv_kinds.h"
#include "platform/core/random.h"

namespace spud {
namespace {

constexpr int kBlanksInTen = 7;
constexpr float kBagLifetime = 60;  // seconds

}  // namespace

void PadMoneyBag::PlayerRanDry(const Object& pad) {
    const Ref<PadMoneyBag> bag = pad.Get<PadMoneyBag>();
    if (bag && !std::exchange(bag->moneyRVCheckedOnce, true)) bag->SpawnRv();
}

void PadMoneyBag::PlayerLeft(const Object& pad) {
    if (const Ref<PadMoneyBag> bag = pad.Get<PadMoneyBag>()) bag->moneyRVCheckedOnce = false;
}

void PadMoneyBag::SpawnRv() {
    if (moneyRVInScene || Rng().Int(0, 10) < kBlanksInTen) return;
    moneyRVInScene = true;
    const Ref<Object> pickup = Instantiate(moneyRV, moneyRVPoint->Position(), Euler({0, 180, 0}), oldArea);
    MoneyBag& bag = *pickup->Find(RV::kOfferName)->Get<MoneyBag>();
    bag.dontCloseWithPlayerTouch = true;
    bag.complationMoneyForBuyingAreas = static_cast<bool>(oldArea);
    // Not a sequence: an upgrade pad is switched off at each level bought, and would never have another bag.
    CallLater(kBagLifetime, [this, pickup] {
        moneyRVInScene = false;
        Destroy(pickup);
    });
}

}  // namespace spud
