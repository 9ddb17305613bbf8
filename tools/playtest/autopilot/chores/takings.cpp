// Taking money, and spending it.

#include <algorithm>

#include "idle/building/buy_new_thing.h"
#include "idle/building/money.h"
#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/customers/payment.h"
#include "idle/production/item_placer.h"
#include "idle/production/reception.h"
#include "idle/production/restaurant_components.h"
#include "idle/tags.h"
#include "platform/physics/collider.h"
#include "playtest/autopilot/chores/chores.h"
#include "shell/extension_methods.h"

namespace spud::chores {
namespace {

/// The next in the queue is stepping up, and will find food and a seat.
bool IsSaleComing(const Payment& desk) {
    constexpr float kLastSteps = 3;  // metres
    const Ref<Object> head = desk.line->FirstCustomer();
    return head && FlatDistance(head->Position(), desk.line->Owner().Position()) < kLastSteps &&
           desk.line->Owner().Get<Reception>()->itemHolder->ItemCount() > 0 &&
           head->Get<CustomerManager>()->IsThereEmptyTable();
}

/// Bills that are in the air on their way to the player do not count.
int BillsOn(const Moneys& pile) {
    const auto lies = [](const Ref<Money>& bill) {
        return bill->Owner().IsActive() && bill->Owner().Get<Collider>()->IsEnabled();
    };
    return static_cast<int>(std::count_if(pile.moneysInScene.begin(), pile.moneysInScene.end(), lies));
}

/// Whether it would turn away some of the next payment.
bool IsNearlyFull(const Moneys& pile) {
    return BillsOn(pile) + Restaurant().customerMoneyCount > Count(pile.moneysInScene);
}

}  // namespace

void TakePayments(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::PayDesk)) {
        const Ref<Payment> desk = zone->Get<Payment>();
        const Ref<Moneys> pile = desk->line->Owner().Get<Reception>()->moneyArea;
        const auto hasWork = [desk, pile] {
            // The next in the queue would take the VIP's buckets.
            if (desk == Registry().payment && IsVipExpected()) return false;
            return desk->paymentActiveForPlayer && !IsNearlyFull(*pile) &&
                   (desk->ColliderIsEnable() || IsSaleComing(*desk));
        };
        board.Offer({zone, urgency::kPressing + urgency::kSpare, [hasWork] { return !hasWork(); },
                     desk != Registry().payment});
        board.Offer({.place = zone, .urgency = urgency::kIdle, .isDone = hasWork, .patience = 0.3});
    }
}

void CollectBills(ErrandBoard& board) {
    std::vector<Ref<Moneys>> piles;
    for (const Object* bill : board.Tagged(Tags::Money)) {
        const Ref<Moneys> pile = bill->GetInParent<Moneys>();
        if (!pile || Contains(piles, pile)) continue;
        piles.push_back(pile);
        // A table's few tips are no reason to drop everything.
        const bool losesMoney = IsNearlyFull(*pile) && Count(pile->moneysInScene) >= Moneys::kMostRestored;
        const float fullness =
            static_cast<float>(BillsOn(*pile)) / static_cast<float>(pile->moneysInScene.size());
        board.Offer({.place = pile->Owner(),
                     .urgency = losesMoney ? urgency::kFirst : urgency::kSpare + urgency::kPressing * fullness,
                     .isDone = [pile] { return BillsOn(*pile) == 0; },
                     .patience = 1});
    }
}

void BuyPads(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::NewArea)) {
        const Ref<BuyNewThing> pad = zone->GetInParent<BuyNewThing>();
        board.Offer(
            {zone, urgency::kFirst, [pad] { return pad->Cost() - pad->OpenedPart() > WalletBalance(); }});
    }
}

}  // namespace spud::chores
