/*
 * Reads the service tuning and the unlock chain from data files, and refuses what the restaurant
 * could not use. Pads are read from top to bottom, each checked against those already accepted. A
 * pad can therefore only be opened by one further up, which keeps the chain free of loops and lets
 * ComesAfter walk it back to the first pad. Limits on spots come from the floor plan, so data and
 * layout cannot drift apart unnoticed.
 */
#include "content/restaurant/service_data.h"

#include <algorithm>

#include "content/restaurant/floor_plan.h"
#include "platform/core/data_file.h"

namespace spud {
namespace {

// The starting values are read first because they bound the others. With a process_time of 4 the
// shortest may be 0.1 to 4, and with a limit of 6 the highest may be 6 to 40, so the end values
// can never be worse than the starting ones.
ServiceTuning::Fryer ReadFryer(const DataNode& fryer) {
    fryer.AllowOnly({"process_time", "shortest_process_time", "limit", "highest_limit"});
    const float processTime = fryer["process_time"].Float(0.1f, 30);
    const int limit = fryer["limit"].Int(1, 40);
    return {processTime, fryer["shortest_process_time"].Float(0.1f, processTime), limit,
            fryer["highest_limit"].Int(limit, 40)};
}

ServiceTuning::WalkIns ReadWalkIns(const DataNode& walkIns) {
    walkIns.AllowOnly({"speed", "first_batch"});
    // More than nine would queue out of the door.
    return {walkIns["speed"].Float(1, 8), walkIns["first_batch"].Int(2, 9)};
}

// How many pads of a kind the floor plan has room for. Kinds without a list of places exist once.
// Decor also gets 1 here, but ReadPad then replaces its spot with the item.
int SpotCount(PadData::Sells sells) {
    if (sells == PadData::Sells::Fryer) return static_cast<int>(plan::kFryers.size());
    if (sells != PadData::Sells::Table) return 1;
    return static_cast<int>(plan::kIndoorTables.size() + plan::kGardenTables.size());
}

// Relies on two orders: the outdoor items come last in DecorItem, from Parasols on, and table
// spots count the indoor tables before the garden ones. With six indoor tables, spot 6 would be
// the first in the garden.
bool StandsInTheGarden(const PadData& pad) {
    if (pad.sells == PadData::Sells::Decor) return pad.spot >= static_cast<int>(PadData::DecorItem::Parasols);
    return pad.sells == PadData::Sells::Table && pad.spot >= static_cast<int>(plan::kIndoorTables.size());
}

// Follows the links from the pad's opener back to the first pad, whose -1 ends the walk. The pad
// itself is not considered. Each link points to a smaller index, so the loop must end.
bool ComesAfter(PadData::Sells area, const PadData& pad, const std::vector<PadData>& earlier) {
    for (int i = pad.after; i >= 0; i = earlier[i].after) {
        if (earlier[i].sells == area) return true;
    }
    return false;
}

PadData ReadPad(const DataNode& row, const std::vector<PadData>& earlier) {
    row.AllowOnly({"name", "sells", "spot", "item", "price", "after", "stars", "level", "variants"});
    PadData pad;
    pad.name = row["name"].String();
    // The position of the word is cast to Sells, so the words must keep the order of the
    // enumerators. The same holds for the decor items below and DecorItem.
    pad.sells = static_cast<PadData::Sells>(
        row["sells"].Choice({"counter", "fryer", "table", "garden", "packaging", "decor", "drive_thru"}));
    // The file counts spots from 1 and the code from 0: a 3 in the file becomes 2, and a row
    // without a spot gets 0.
    pad.spot = row.IntOr("spot", 1, 1, SpotCount(pad.sells)) - 1;
    if (pad.sells == PadData::Sells::Decor)
        pad.spot = row["item"].Choice({"drinks", "jukebox", "neon", "parasols", "fountain"});
    pad.price = row["price"].Int(0, 1'000'000);
    pad.stars = row.IntOr("stars", 0, 0, 100);
    pad.level = row.IntOr("level", 1, 1, 99);
    pad.hasVariants = row.BoolOr("variants", false);
    if (pad.hasVariants && pad.sells != PadData::Sells::Fryer && pad.sells != PadData::Sells::Table)
        row["variants"].Fail("is only for fryers and tables");
    // The first pad may leave out its opener and keeps -1. If it names one it is refused, as there
    // is no earlier pad to find. Every later pad needs one.
    if (!earlier.empty() || row.Find("after")) {
        pad.after = IndexOfPad(earlier, row["after"].String());
        if (pad.after < 0) row["after"].Fail("must name a pad further up");
    }

    if (IndexOfPad(earlier, pad.name) >= 0) row["name"].Fail("is taken");
    // Kinds with a single place always have spot 0, so this also refuses a second counter or
    // garden.
    for (const PadData& other : earlier) {
        if (other.sells == pad.sells && other.spot == pad.spot) row["sells"].Fail("is sold already");
    }
    // Has to come after pad.after is set, because the walk starts there. The error is pinned to
    // the key that decided the place: the item for decor, the spot for a table.
    if (StandsInTheGarden(pad) && !ComesAfter(PadData::Sells::Garden, pad, earlier))
        row[pad.sells == PadData::Sells::Decor ? "item" : "spot"].Fail("cannot be reached before the garden");
    if (pad.sells == PadData::Sells::DriveThru && !ComesAfter(PadData::Sells::Packaging, pad, earlier))
        row["sells"].Fail("cannot be reached before the packaging corner");
    return pad;
}

}  // namespace

// Searches from the front and answers with the first match.
int IndexOfPad(const std::vector<PadData>& pads, const std::string& name) {
    const auto found =
        std::find_if(pads.begin(), pads.end(), [&](const PadData& pad) { return pad.name == name; });
    return found == pads.end() ? -1 : static_cast<int>(found - pads.begin());
}

ServiceTuning ServiceTuning::Read(const DataNode& file) {
    file.AllowOnly({"fryer", "packaging", "counter", "walk_ins"});
    // Each nested table checks its own keys, since the check on the file covers only the top
    // level.
    file["packaging"].AllowOnly({"ring_time", "flight_time"});
    file["counter"].AllowOnly({"ring_time", "bills", "bill_value"});
    return {.fryer = ReadFryer(file["fryer"]),
            .packagingRingTime = file["packaging"]["ring_time"].Float(0.1f, 10),
            .packagingFlightTime = file["packaging"]["flight_time"].Float(0.1f, 5),
            .counterRingTime = file["counter"]["ring_time"].Float(0.1f, 10),
            .bills = file["counter"]["bills"].Int(1, 17),
            .billValue = file["counter"]["bill_value"].Int(1, 1000),
            .walkIns = ReadWalkIns(file["walk_ins"])};
}

std::vector<PadData> PadData::ReadChain(const DataNode& file) {
    // The star levels share this file. They are not read here, but must be listed or the file
    // would be refused.
    file.AllowOnly({"pads", "star_levels"});
    std::vector<PadData> pads;
    // ReadPad finishes before its result is appended, so it sees just the rows above its own.
    for (const DataNode& row : file["pads"].Items()) pads.push_back(ReadPad(row, pads));
    if (pads.empty()) file["pads"].Fail("must not be empty");
    return pads;
}

}  // namespace spud
