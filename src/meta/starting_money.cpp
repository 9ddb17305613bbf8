#include "meta/starting_money.h"

#include "idle/building/money.h"
#include "platform/core/game_clock.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "shell/game_manager.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr std::string_view kTakenKey = "StartingBillsTaken";
constexpr double kJumpInterval = 0.03;  // seconds

}  // namespace

void StartingMoney::Created() {
    pile = Owner().Get<Moneys>();
    const int bills = Count(pile->moneysInScene);
    taken = takenBefore = std::clamp(Prefs().GetInt(PerSceneKey(kTakenKey)), 0, bills);
    pile->startingMoneyCount = bills - takenBefore;
}

void StartingMoney::Update() {
    if (!IsTouched() || taken == Count(pile->moneysInScene) || Time().Now() < nextJump) return;
    nextJump = Time().Now() + kJumpInterval;
    // From the top. One that is on its way ignores this.
    const int before = pile->openMoneycount;
    for (int i = Count(pile->moneysInScene) - 1; i >= 0 && pile->openMoneycount == before; --i)
        pile->moneysInScene[i]->Jump();
}

void StartingMoney::LateUpdate() {
    // A pile does not count its starting bills, so each one taken puts it one further below 0.
    const int takenNow = takenBefore - pile->openMoneycount;
    if (std::exchange(taken, takenNow) != takenNow) Prefs().SetInt(PerSceneKey(kTakenKey), taken);
}

}  // namespace spud
