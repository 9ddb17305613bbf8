// Keeping seats free.

#include <algorithm>

#include "idle/customers/table.h"
#include "idle/player/character_stack.h"
#include "idle/production/restaurant_components.h"
#include "idle/production/trash.h"
#include "idle/tags.h"
#include "playtest/autopilot/chores/chores.h"

namespace spud::chores {

void ClearTables(ErrandBoard& board) {
    // Decides the base urgency for the tables. With no free table left, one with three dirty seats
    // scores 40 + 6 = 46; while others are still free, and no dirty bucket is in hand, it scores
    // 25 + 6 = 31.
    const bool seatsRanOut = !Restaurant().tableManager->ThereIsEmptyTable();
    // Once on a round, it fills its hands before it walks to the bin.
    const bool onARound = CountInHand(Tags::DirtyChickenBucket) > 0;
    for (Object* zone : board.Tagged(Tags::CleanTable)) {
        const Ref<Table> table = zone->GetInParent<Table>();
        // Full hands also count as done, so the tables drop off the board then and BinRubbish is
        // left to empty them.
        board.Offer({.place = zone,
                     .urgency = (seatsRanOut || onARound ? urgency::kPressing : urgency::kRoutine) +
                                2 * static_cast<float>(table->dirtySeats.size()),
                     .isDone = [table] { return table->dirtySeats.empty() || RoomInHand() == 0; },
                     .stopsAtEdge = true});
    }
}

void BinRubbish(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::Trash)) {
        std::vector<std::string> rubbish = zone->GetInParent<Trash>()->itemsCanThrown;
        // Splits the copied list in place: what no open counter sells goes to the front, and goods
        // marks where the sellable tags begin.
        const auto goods = std::partition(rubbish.begin(), rubbish.end(),
                                          [&board](const std::string& tag) { return !IsForSale(board, tag); });
        // The bin would swallow them along with the rubbish.
        if (HoldsAnyOf({goods, rubbish.end()})) continue;
        // Each item in hand makes the walk to the bin more worthwhile: six items give 40 + 6 = 46.
        const auto load = static_cast<float>(PlayerHands().HandCount());
        board.Offer({zone, urgency::kPressing + load, [rubbish] { return !HoldsAnyOf(rubbish); }});
    }
}

}  // namespace spud::chores
