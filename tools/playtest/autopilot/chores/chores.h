#pragma once

// Everything that the restaurant's pilot knows how to do. Each is a row of a table in restaurant_pilot.cpp.

#include "playtest/autopilot/errands.h"
#include "playtest/finger.h"

namespace spud::chores {

// kitchen.cpp
void FetchProducts(ErrandBoard& board);
/// Only from the packing table: nobody else takes the boxes to the drive-thru.
void FetchBoxes(ErrandBoard& board);
void StockCounters(ErrandBoard& board);
void FeedPackingTable(ErrandBoard& board);
void PackBoxes(ErrandBoard& board);

// cleaning.cpp
void ClearTables(ErrandBoard& board);
void BinRubbish(ErrandBoard& board);

// takings.cpp
void TakePayments(ErrandBoard& board);
void CollectBills(ErrandBoard& board);
void BuyPads(ErrandBoard& board);

// staffing.cpp
void HireWorkers(ErrandBoard& board);
void BuyUpgrades(ErrandBoard& board);
/// Pays with gems, or else with a video.
bool AnswerHiringPanel(Finger& finger);

// pickups.cpp
void FetchFreePickup(ErrandBoard& board);
bool TakeFreePickup(Finger& finger);

// vips.cpp
void GreetVips(ErrandBoard& board);
void GatherDroppedBills(ErrandBoard& board);
bool AcceptVip(Finger& finger);
/// A VIP is coming or waiting, and leaves as soon as the counter is empty.
bool IsVipExpected();

// prizes.cpp
void VisitGiftWheel(ErrandBoard& board);
void VisitAnimal(ErrandBoard& board);
void CollectTips(ErrandBoard& board);
bool TakeFreeSpin(Finger& finger);
/// Takes the plain gift.
bool AnswerAnimal(Finger& finger);

// variants.cpp: a panel handler
bool ChooseVariant(Finger& finger);

/// Whether a counter that is open takes items with this tag.
bool IsForSale(const ErrandBoard& board, std::string_view product);

}  // namespace spud::chores
