/*
 * Reads the staff file into plain structs and rejects bad rows while doing so. StaffData::Read
 * takes the fryer's ladder first, then the workers one by one, checking each against those already
 * accepted. Both kinds of ladder go through ReadLadder, which is handed the reader for the effects
 * allowed in it.
 */
#include "content/restaurant/staff/staff_data.h"

#include "content/restaurant/service_data.h"
#include "platform/core/data_file.h"

namespace spud {
namespace {

using Effect = UpgradeLadder::Effect;

// Choice gives the position in the list, so these names must stay in the order of the first three
// Effects.
Effect ReadFryerEffect(const DataNode& name) {
    return static_cast<Effect>(name.Choice({"work_time", "motion", "limit"}));
}

// The worker's effects start at RingTime, which is 3: "speed" is at position 1, and 3 + 1 is
// Speed.
Effect ReadWorkerEffect(const DataNode& name) {
    return static_cast<Effect>(static_cast<int>(Effect::RingTime) +
                               name.Choice({"ring_time", "speed", "capacity"}));
}

UpgradeLadder ReadLadder(const DataNode& table, Effect (*readEffect)(const DataNode&)) {
    UpgradeLadder ladder;
    ladder.priceRise = table["price_rise"].Int(0, 100'000);
    for (const DataNode& row : table["levels"].Items()) {
        row.AllowOnly({"text", "price", "effects"});
        UpgradeLadder::Level& level = ladder.levels.emplace_back();
        level.text = row["text"].String();
        level.price = row["price"].Int(20, 1'000'000);
        for (const DataNode& effect : row["effects"].Items()) level.effects.push_back(readEffect(effect));
    }
    return ladder;
}

/// From a pair that lies between `worst` and `best`, and does not get worse.
WorkerData::Skill ReadSkill(const DataNode& pair, float worst, float best) {
    // Must come before the indexing below.
    if (pair.Items().size() != 2) pair.Fail("must be two numbers");
    const auto between = [best](const DataNode& number, float from) {
        // The bounds are sorted because for some skills less is better.
        return number.Float(std::min(from, best), std::max(from, best));
    };
    // The first number becomes the near bound of the second. For a ring time between 10 and 0.1,
    // {2, 0.5} passes, while {0.5, 2} fails because 2 is outside 0.1 to 0.5.
    const float atFirst = between(pair.Items()[0], worst);
    return {atFirst, between(pair.Items()[1], atFirst)};
}

WorkerData ReadWorker(const DataNode& row, const std::vector<PadData>& chain) {
    row.AllowOnly({"name", "job", "after", "gems", "speed", "capacity", "ring_time", "price_rise", "levels"});
    // The names follow the order of the Job enum.
    const auto job = static_cast<WorkerData::Job>(row["job"].Choice({"cashier", "kitchen", "drive_thru"}));
    const int after = IndexOfPad(chain, row["after"].String());
    if (after < 0) row["after"].Fail("must name a pad of the unlock chain");
    // The kitchen help must be able to carry at least 1, while a cashier may have a capacity of 0.
    // The ladder is read from the same row, which is why AllowOnly admits its keys above.
    return {.name = row["name"].String(),
            .job = job,
            .after = after,
            .gems = row["gems"].Int(0, 10'000),
            .speed = ReadSkill(row["speed"], 1, 10),
            .capacity = ReadSkill(row["capacity"], job == WorkerData::Job::Kitchen ? 1 : 0, 20),
            .ringTime = ReadSkill(row["ring_time"], 10, 0.1f),
            .upgrades = ReadLadder(row, ReadWorkerEffect)};
}

}  // namespace

StaffData StaffData::Read(const DataNode& file, const std::vector<PadData>& chain) {
    file.AllowOnly({"fryer", "workers"});
    file["fryer"].AllowOnly({"price_rise", "levels"});
    StaffData data{ReadLadder(file["fryer"], ReadFryerEffect), {}};
    for (const DataNode& row : file["workers"].Items()) {
        WorkerData worker = ReadWorker(row, chain);
        // Names and jobs are both unique, so there is at most one worker per job. The name also
        // becomes the object's name, and AddLevels uses that as the `saveName` of its upgrades.
        for (const WorkerData& other : data.workers) {
            if (other.name == worker.name) row["name"].Fail("is taken");
            if (other.job == worker.job) row["job"].Fail("is taken");
        }
        data.workers.push_back(std::move(worker));
    }
    return data;
}

}  // namespace spud
