/*
 * Turns the data of the task board and of the returning player's rewards into plain structs, and
 * refuses bad values while reading. The readers of rows and files first reject unknown keys, then
 * read each value within a range. Fail does not return, so a struct that comes back has passed
 * every check. Mission limits depend on the staff and the unlock chain in GameData, so both must
 * be filled before the task board is read.
 */
#include "content/restaurant/rewards/reward_data.h"

#include <algorithm>

#include "content/game_data.h"
#include "meta/task_progress.h"
#include "platform/core/data_file.h"
#include "platform/render/sprite_atlas.h"
#include "shell/lists.h"

namespace spud {
namespace {

constexpr int kLargestAmount = 1'000'000;

// The position in kMissionKinds is cast straight to the enum, so that table must keep the order of
// Missions.
Missions ReadKind(const DataNode& name) {
    for (size_t i = 0; i < kMissionKinds.size(); ++i) {
        if (kMissionKinds[i].name == name.String()) return static_cast<Missions>(i);
    }
    name.Fail("is no kind of mission");
}

// The largest count a mission may ask for. With four table pads in the unlock chain, a mission to
// open five tables is refused, as it could never be finished.
int Supply(Missions mission, const GameData& game) {
    if (mission == Missions::HireEmployee) return Count(game.staff.workers);
    if (mission != Missions::OpenTable) return kLargestAmount;
    return static_cast<int>(
        std::count_if(game.unlockChain.begin(), game.unlockChain.end(),
                      [](const PadData& pad) { return pad.sells == PadData::Sells::Table; }));
}

// Both numbers are read as whole numbers and then stored as floats. The cap of 1,000,000 lies well
// below 2^24, so none is rounded.
MissionBase ReadMission(const DataNode& row, const GameData& game) {
    row.AllowOnly({"kind", "count", "reward"});
    const Missions kind = ReadKind(row["kind"]);
    return {kind, static_cast<float>(row["count"].Int(1, Supply(kind, game))),
            static_cast<float>(row["reward"].Int(1, kLargestAmount))};
}

// A missing sprite is reported again at the node that names it, so the message points into the
// data file.
Sprite ReadPicture(const DataNode& name) {
    try {
        return SpriteNamed(name.String());
    } catch (const DataError&) {
        name.Fail("must name a sprite");
    }
}

Reward ReadDay(const DataNode& row) {
    row.AllowOnly({"pays", "amount", "picture"});
    // The position of the word is cast to RewardType, so the two words must stay in the order of
    // that enum.
    return {static_cast<RewardType>(row["pays"].Choice({"gem", "money"})), row["amount"].Int(1, kLargestAmount),
            ReadPicture(row["picture"])};
}

}  // namespace

TaskBoardData TaskBoardData::Read(const DataNode& file, const GameData& game) {
    file.AllowOnly({"big_gift", "missions"});
    TaskBoardData board;
    board.bigGift = file["big_gift"].Int(1, 1000);
    for (const DataNode& row : file["missions"].Items()) board.missions.push_back(ReadMission(row, game));
    // The check for an empty list is needed because 0 leaves no remainder. Seven missions leave 1
    // over and are refused; six pass.
    if (board.missions.empty() || Count(board.missions) % kTasksInBatch != 0)
        file["missions"].Fail("must come in threes");
    return board;
}

ReturningData ReturningData::Read(const DataNode& file) {
    file.AllowOnly({"offline_money", "days"});
    ReturningData data;
    data.offlineMoney = file["offline_money"].Int(0, kLargestAmount);
    for (const DataNode& row : file["days"].Items()) data.days.push_back(ReadDay(row));
    // The calendar builds one tile for each of kDays, so the list must match that count exactly.
    if (Count(data.days) != DailyRewardManager::kDays) file["days"].Fail("must be seven");
    return data;
}

}  // namespace spud
