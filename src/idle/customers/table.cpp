/*
 * Moves each seat, with its stain, from the free lists to takenSeats, on to dirtySeats and back to
 * the free lists. Handing out a seat, soiling it and carrying its bucket off drive those steps;
 * wiping the table only hides the stains. The manager's lists follow along, and a freed seat is
 * offered to a waiting guest at once.
 */
#include "idle/customers/table.h"

#include "idle/customers/customer_manager.h"
#include "idle/customers/line.h"
#include "idle/customers/vip_spawner.h"
#include "idle/player/character_stack.h"
#include "idle/production/restaurant_components.h"
#include "meta/missions.h"
#include "meta/onboarding_point.h"
#include "platform/core/random.h"
#include "shell/game_components.h"
#include "shell/vibrations.h"

namespace spud {

namespace {
constexpr float kCleaningTime = 1;
constexpr float kSeatReturnDelay = 1;

TableManager& Tables() { return *Restaurant().tableManager; }

// Later entries move down: taking 1 from A, B, C leaves C at 1. So a guest must use its number on
// all the lists before another takes a seat. An index past the end throws and removes nothing.
Ref<Object> TakeOut(std::vector<Ref<Object>>& list, int index) {
    const Ref<Object> taken = list.at(index);
    list.erase(list.begin() + index);
    return taken;
}
}  // namespace

Ref<Object> TableManager::GetRandomTable() const {
    return tables.empty() ? nullptr : tables[Rng().Int(0, TableCount())];
}

void TableManager::EmptyTable(Object& table) {
    if (!Contains(tables, table)) AddTable(table);
}

void Table::ActivateTable() { Tables().AddTable(Owner()); }

// The upper bound is exclusive, so with three free seats this gives 0 or 1.
int Table::RandomSeatNumber() const { return Rng().Int(0, Count(seats) - 1); }

Ref<Object> Table::GetSeatToSit(int seatNumber) {
    const Ref<Object> seat = TakeOut(seats, seatNumber);
    takenSeats.push_back({seat, {}, {}, TakeOut(dirts, seatNumber)});
    if (seats.empty()) Tables().TableIsFull(Owner());
    return seat;
}

Ref<Object> Table::GetPlate(int plateNumber) { return TakeOut(plates, plateNumber); }

void Table::CustomerWillSitDown(CustomerManager& customerManager) {
    std::erase(customersSittingInThisTable, Ref<CustomerManager>{});
    customersSittingInThisTable.emplace_back(customerManager);
}

void Table::SetDirty(int /*seatNumber*/, Object& seat, Ref<Object> dirtyBucket, Object& plate) {
    const auto taken = std::find_if(takenSeats.begin(), takenSeats.end(),
                                    [&seat](const Seat& held) { return held.selectedSeat.Get() == &seat; });
    // A seat that is not handed out, or is dirty already, changes nothing.
    if (taken == takenSeats.end()) return;
    TellOnboarding(onboardingPointDirt);
    taken->dirt->SetActive(true);
    dirtySeats.push_back({seat, dirtyBucket, plate, taken->dirt});
    takenSeats.erase(taken);
    isClean = false;
    Tables().dirtyTables.emplace_back(Owner());
}

void Table::SetClean(bool isAI) {
    // The exchange yields the former value, so a table that is already clean shows no effect and
    // reports no task.
    if (std::exchange(isClean, true)) return;
    Run(ShowCleaning());
    Vibrations::Medium(isAI);
    // The free list lacks the stains of seats in use, so this goes through the full set recorded
    // at the start.
    for (const Ref<Object>& dirt : allDirts) dirt->SetActive(false);
    ReportTask(Missions::CleanTable);
}

Sequence Table::ShowCleaning() {
    cleaningVFX->SetActive(true);
    co_await Seconds(kCleaningTime);
    cleaningVFX->SetActive(false);
}

void Table::TakeDirtyBucket(CharacterStack& stack) {
    if (dirtySeats.empty()) return;
    const Seat oldest = dirtySeats.front();
    dirtySeats.erase(dirtySeats.begin());
    stack.TakeObjectToHand(oldest.dirtyBucket);
    Run(FreeSeatSoon(oldest));
}

Sequence Table::FreeSeatSoon(Seat seat) {
    co_await Seconds(kSeatReturnDelay);
    // All three go in at the front, so index 0 describes one seat again. This has to precede the
    // offer below, since the guest may choose this table at once.
    seats.insert(seats.begin(), seat.selectedSeat);
    plates.insert(plates.begin(), seat.plate);
    dirts.insert(dirts.begin(), seat.dirt);
    Tables().EmptyTable(Owner());
    Remove(Tables().dirtyTables, Owner());
    TellOnboarding(onboardingPointCleaned);
    OfferFreeSeat();
}

void OfferFreeSeat() {
    const Ref<VIPCustomerSpawner> vips = Registry().vipCustomerSpawner;
    // A VIP waiting for a table comes first, and the queue's head is then not told.
    if (vips && vips->vipWaitingForTable) return vips->currentCustomer->ThereIsANewEmptyChair();
    const Ref<Line> queue = Registry().payDesk;
    if (queue && queue->FirstCustomer())
        queue->FirstCustomer()->Get<CustomerManager>()->ThereIsANewEmptyChair();
}

void Chair::Started() {
    seatPositionClean = Owner().LocalPosition();
    seatRotationClean = Owner().LocalEulerAngles();
}

}  // namespace spud
