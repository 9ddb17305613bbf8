// Getting the food from the machines to the counters.

#include <algorithm>

#include "idle/customers/line.h"
#include "idle/production/item_placer.h"
#include "idle/production/packaging_machine.h"
#include "idle/tags.h"
#include "playtest/autopilot/chores/chores.h"
#include "shell/game_components.h"

namespace spud::chores {
namespace {

// Below this many items a counter counts as running low, even with nobody in its queue.
constexpr int kLargestOrder = 3;
constexpr int kCounterStock = 8;
constexpr int kPackageStock = 2;

using PackingTable = ChickenBucketPackagingMachine;

// Tests run from the most to the least urgent, and the first match wins. With no VIP expected, a
// bare counter with a queue gives 40, two items give 25, five give 10, and eight or more give 0.
float NeedOf(const ReceptionItemHolder& counter) {
    if (counter.ItemCount() == 0 && counter.line->CustomerCount() > 0) return urgency::kPressing;
    // A VIP on its way leaves at once if it finds the counter bare.
    if (counter.ItemCount() < kLargestOrder && counter.line == Registry().payDesk && IsVipExpected())
        return urgency::kPressing;
    if (counter.ItemCount() < kLargestOrder) return urgency::kRoutine;
    return counter.ItemCount() < kCounterStock ? urgency::kSpare : 0;
}

/// Of the counter that needs the product most; 0 when none does.
float CounterNeed(const ErrandBoard& board, std::string_view product) {
    float need = 0;
    for (const Object* zone : board.Tagged(Tags::ReceptionItemPlacer)) {
        const ReceptionItemHolder& counter = *zone->GetInParent<ReceptionItemHolder>();
        // With several counters for one product, the neediest decides; their needs are not added
        // up.
        if (Contains(counter.itemTags, std::string(product))) need = std::max(need, NeedOf(counter));
    }
    return need;
}

// Wants more only while fewer than two boxes stand finished and the waiting buckets plus those
// already in the box fall short of its places. With four places, one bucket waiting and three in
// the box, 1 + 3 < 4 fails and no more are brought.
bool WantsBuckets(const PackingTable& table) {
    return table.processedItemCountTemp < kPackageStock &&
           table.UnProcessedItemCount() + Count(table.itemsInsideBox) < Count(table.boxPoints);
}

// The packing table lifts the need for plain buckets to at least kSpare, so they are still fetched
// when the counters are full. It never lowers what a counter asks for.
float Need(const ErrandBoard& board, std::string_view product) {
    float need = CounterNeed(board, product);
    for (const Object* zone : board.Tagged(Tags::Packaging)) {
        const PackingTable& table = *zone->GetInParent<PackingTable>();
        if (product == Tags::ChickenBucket && WantsBuckets(table)) need = std::max(need, urgency::kSpare);
    }
    return need;
}

}  // namespace

// Tagged lists active objects only, so a counter that is not active in the scene does not make its
// product sellable. BinRubbish relies on this to tell goods from rubbish.
bool IsForSale(const ErrandBoard& board, std::string_view product) {
    const std::vector<Object*> zones = board.Tagged(Tags::ReceptionItemPlacer);
    return std::any_of(zones.begin(), zones.end(), [product](const Object* zone) {
        return Contains(zone->GetInParent<ReceptionItemHolder>()->itemTags, std::string(product));
    });
}

namespace {

void OfferProducts(ErrandBoard& board, bool boxesOnly) {
    for (Object* zone : board.Tagged(Tags::MachineOut)) {
        const Ref<MachineBase> machine = zone->GetInParent<MachineBase>();
        if (!machine->ThereAreProcessedItems()) continue;
        // The last finished item stands for the machine's whole output. The check above ensures
        // that there is one, since back() on an empty list is undefined.
        const std::string& product = machine->processedItems.back()->tag;
        if (boxesOnly && product != Tags::ChickenBucketPackage) continue;
        const float need = Need(board, product);
        // What is in hand is delivered first.
        if (need == 0 || CountInHand(product) > 0) continue;
        // Counts what one trip can carry: five items ready and room for three add 3. With no room
        // the errand is done from the start, and Offer drops it.
        const auto load = static_cast<float>(std::min(machine->ProcessedItemCount(), RoomInHand()));
        // The last value sets grows: only boxes that a counter needs urgently gain urgency as they
        // wait.
        board.Offer({zone, need + load,
                     [machine] { return RoomInHand() == 0 || !machine->ThereAreProcessedItems(); },
                     need >= urgency::kPressing && product == Tags::ChickenBucketPackage});
    }
}

}  // namespace

void FetchProducts(ErrandBoard& board) { OfferProducts(board, false); }

void FetchBoxes(ErrandBoard& board) { OfferProducts(board, true); }

// Delivery gets kRoutine on top of the need, so at equal distance it usually beats fetching more:
// a bare counter with a queue scores 40 + 25 = 65, a full one still 25. Without anything in hand
// that the counter takes, the errand is already done and is left out.
void StockCounters(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::ReceptionItemPlacer)) {
        const Ref<ReceptionItemHolder> counter = zone->GetInParent<ReceptionItemHolder>();
        // Also when it needs none: a counter takes any number, so this is how full hands always get free.
        board.Offer(
            {zone, NeedOf(*counter) + urgency::kRoutine, [counter] { return !HoldsAnyOf(counter->itemTags); }});
    }
}

/// Never pressing: the buckets of one box would serve two walk-ins.
void FeedPackingTable(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::MachineIn)) {
        const Ref<PackingTable> table = zone->GetInParent<PackingTable>();
        // Other machines have input zones with this tag too; for those the lookup gives null and
        // they are passed over.
        if (!table || !WantsBuckets(*table)) continue;
        // The errand grows only while no finished box stands on the table, so that packing gets
        // its turn in a busy restaurant.
        board.Offer({zone, urgency::kSpare, [] { return CountInHand(Tags::ChickenBucket) == 0; },
                     table->processedItemCountTemp == 0});
    }
}

// Scores 50, above any counter's need on its own. It ends when no buckets are left to pack or when
// the ring stops being active for the player.
void PackBoxes(ErrandBoard& board) {
    for (Object* zone : board.Tagged(Tags::Packaging)) {
        const Ref<PackingTable> table = zone->GetInParent<PackingTable>();
        const Ref<FillingImageAction> ring = zone->Get<FillingImageAction>();
        board.Offer({zone, urgency::kPressing + urgency::kSpare,
                     [table, ring] { return !table->ThereAreUnProcessedItems() || !ring->activeForPlayer; }});
    }
}

}  // namespace spud::chores
