#include "meta/starting_money.h"

#include "idle/building/money.h"
#include "platform/scene/object.h"
#include "platform/storage/store.h"
#include "shell/game_manager.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr std::string_view kTakenKey = "StartingBillsTaken";

}  // namespace

void StartingMoney::Created() {
    pile = Owner().Get<Moneys>();
    const int bills = Count(pile->moneysInScene);
    taken = takenBefore = std::clamp(Prefs().GetInt(PerSceneKey(kTakenKey)), 0, bills);
    pile->startingMoneyCount = bills - takenBefore;
}

void StartingMoney::LateUpdate() {
    // A pile does not count its starting bills, so each one taken puts it one further below 0.
    const int takenNow = takenBefore - pile->openMoneycount;
    if (std::exchange(taken, takenNow) != takenNow) Prefs().SetInt(PerSceneKey(kTakenKey), taken);
}

}  // namespace spud
