/*
 * Spends spare money on treats without starving the pads that extend the restaurant. TreatBudget
 * sets the limit from the unopened pads, and both the errands and the panel handlers keep to it.
 * The work at the upgrade desk is split: BuyTreats sends the player to the zone, and
 * AnswerUpgradeDesk presses a button once the panel is open, both choosing through WantedUpgrade.
 * The character shop needs no walk, as its handler opens the panel itself. Gems and the ball shelf
 * cost no money and are plain errands.
 */
#include "playtest/autopilot/chores/lounge.h"

#include "economy/character_shop.h"
#include "economy/open_shop.h"
#include "idle/building/buy_new_thing.h"
#include "idle/building/whole_price_pads.h"
#include "idle/player/character_stack.h"
#include "idle/player/upgrade_system.h"
#include "idle/production/ball_shelf.h"
#include "idle/tags.h"
#include "platform/ui/button.h"
#include "playtest/autopilot/menus.h"
#include "shell/extension_methods.h"
#include "shell/game_components.h"
#include "shell/lists.h"

namespace spud {
namespace {

// Levels have no end, and would swallow whatever the pads leave.
constexpr int kHighestDeskLevel = 5;
// The pad is offered only while its level is below this, so level 2 is the last from which it is
// bought up.
constexpr int kHighestSpeedPadLevel = 3;
// Comes to 50, under the 70 that BuyPads gives, so at equal distance an affordable pad goes first.
constexpr float kTreatUrgency = urgency::kPressing + urgency::kSpare;

/// The most to spend on a treat now: what is small beside the next pad, or what the whole chain leaves over.
float TreatBudget() {
    // With 100 in the wallet, a cheapest pad of 50 and 200 owed in all, the budget is max(min(100,
    // 30), -100) = 30. With 500 in the wallet it is max(30, 300) = 300.
    constexpr float kSmallShare = 0.6f;
    float nextPad = kInfinity;
    float owed = 0;
    for (const Object* root : World::Current().Roots()) {
        // Pads stand at the top of the scene, also those that have yet to appear.
        const Ref<BuyNewThing> pad = root->Get<BuyNewThing>();
        if (!pad || pad->IsOpen()) continue;
        nextPad = std::min(nextPad, pad->Cost());
        owed += pad->Cost();
    }
    // With no pad left, nextPad stays infinite and owed stays 0, so the whole balance may be
    // spent.
    return std::max(std::min(WalletBalance(), nextPad * kSmallShare), WalletBalance() - owed);
}

// Finds the cheapest upgrade within the budget, or null when there is none.
Ref<Button> WantedUpgrade(float budget) {
    const UpgradeSystemManager& desk = *Registry().upgradeSystemManager;
    Ref<Button> cheapest;
    // Upgrades are numbered from 1 but stored from 0. Each find lowers the budget to its own
    // price, so only one that costs the same or less can replace it; on a tie the later one wins.
    for (int n = 1; n <= Count(desk.upgrades); ++n) {
        if (desk.LevelOf(n) >= kHighestDeskLevel || desk.CostOf(n) > budget) continue;
        budget = desk.CostOf(n);
        cheapest = desk.upgrades[n - 1].button;
    }
    return cheapest;
}

Ref<BuyableCharacter> WantedCharacter(const Object& shop) {
    // Inactive cards are included because the choice is made before the shop is opened. The first
    // unowned card of level 0 decides alone: if it is too dear, no later card is considered.
    for (const Ref<BuyableCharacter>& card : shop.GetAllInChildren<BuyableCharacter>(Inactive::Include)) {
        if (card->characterLevel != 0 || card->IsOwned()) continue;
        return card->characterPrice <= WalletBalance() && card->characterPrice <= TreatBudget() ? card
                                                                                                : nullptr;
    }
    return nullptr;
}

// The budget is checked only when the errand is offered. After that it lasts until the pad starts
// to open or the wallet no longer covers the full price.
void OfferWholePricePad(ErrandBoard& board, Ref<WholePricePad> pad, float budget) {
    if (pad->needMoneyCount > budget) return;
    board.Offer({pad->Owner(), kTreatUrgency,
                 [pad] { return pad->isOpenProcess || pad->needMoneyCount > WalletBalance(); }});
}

}  // namespace

void chores::BuyTreats(ErrandBoard& board) {
    const float budget = TreatBudget();
    for (Object* zone : board.Tagged(Tags::Upgrade)) {
        // Ends when the balance drops below what it was at the time of the offer, which is taken
        // as a purchase, or when nothing at the desk fits the budget. The second test also keeps
        // the errand off the board when there is nothing to buy.
        board.Offer({zone, kTreatUrgency, [budget, had = WalletBalance()] {
                         return WalletBalance() < had || !WantedUpgrade(budget);
                     }});
    }
    for (Object* zone : board.Tagged(Tags::UpgradeSpeed)) {
        const Ref<UpgradeArea> pad = zone->Get<UpgradeArea>();
        if (pad->level < kHighestSpeedPadLevel) OfferWholePricePad(board, pad, budget);
    }
    const Ref<BuyNewArea> area = FindByType<BuyNewArea>();
    if (area && !area->isBought) OfferWholePricePad(board, area, budget);
}

void chores::PickUpGems(ErrandBoard& board) {
    // The way to them is long, so they wait until the first pads are paid and there is money for treats.
    if (Registry().upgradeSystemManager->LevelOf(1) == 1) return;
    // The errand never reports itself done. It lapses when the gem is no longer active, or after
    // one second of standing there.
    for (Object* gem : board.Tagged(Tags::Diamond)) {
        board.Offer(
            {.place = gem, .urgency = urgency::kPressing, .isDone = [] { return false; }, .patience = 1});
    }
}

void chores::TryBallShelf(ErrandBoard& board) {
    constexpr float kInPassing = 8;  // metres
    for (Object* zone : board.Tagged(Tags::RafBallArea)) {
        // A shelf whose last instantiate time is still 0 counts as untried.
        const bool untouched = zone->Get<BallDistributorManager>()->lastInstantiateTime == 0;
        const bool isNear = FlatDistance(zone->Position(), Registry().player->Position()) < kInPassing;
        if (!untouched || !isNear || PlayerHands().HandCount() > 0) continue;
        // Within 8 metres the distance takes off less than 8, so the score stays above 62. Two
        // balls are enough, or fewer if the hands are full.
        board.Offer({zone, urgency::kFirst, [] { return CountInHand(Tags::Ball) > 1 || RoomInHand() == 0; }});
    }
}

// Works out the budget afresh, since the balance may have changed since the errand was offered.
// Returns false when nothing is affordable.
bool chores::AnswerUpgradeDesk(Finger& finger) {
    if (!Registry().upgradeSystemManager->upgradeCanvas->IsActive()) return false;
    const Ref<Button> button = WantedUpgrade(TreatBudget());
    return button && TryTap(finger, button->Owner());
}

// Takes one step per call: it opens a closed shop, and on later calls taps the card's button or,
// failing that, the price button. With no character to buy it returns false, even if the shop is
// open.
bool chores::ShopForCharacter(Finger& finger) {
    const OpenShop& opener = *Registry().openShop;
    const Ref<BuyableCharacter> card = WantedCharacter(*opener.shop);
    if (!card) return false;
    if (!opener.shop->IsActive()) return TryTap(finger, opener.openButton->Owner());
    return TryTap(finger, card->button->Owner()) ||
           TryTap(finger, Registry().shopManager->buyButtonScript->priceButton->Owner());
}

}  // namespace spud
