/*
 * Starts and plays the game from saves in which one key holds a wrong value. The keys come from
 * two progress saves together, and each of the four corruptions for a key's type is laid on its
 * own over a fresh copy of the finished save. The keys are dealt out to shards, which are separate
 * tests.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <climits>

#include "runner/run_manager.h"
#include "soak/soak_setup.h"
#include "soak/watched_game.h"

namespace spud {
namespace {

constexpr int kShards = 8;

/// In place of this value: a negative one, a large one that a range check may let through, a huge one, and one
/// of another type.
std::vector<Store::Value> Corruptions(const Store::Value& value) {
    if (std::holds_alternative<int>(value)) return {-7, 9999, INT_MAX, "seven"};
    if (std::holds_alternative<float>(value)) return {-7.5f, 1e14f, 3e38f, 7};
    return {"-7", "9999999999999999", std::string(40, '9'), 7.5f};
}

void ExpectStartsAndPlays(const Store::Entries& save) {
    WatchedGame game(save, 1);
    const auto isRunning = [] { return GManager::Instance() && GManager::Instance()->isGameStarted; };
    ASSERT_TRUE(game.Walks()) << game.Situation();
    ASSERT_TRUE(Autopilot(*game.finger, PlayMode::Runner).PlayUntil(isRunning, 120)) << game.Situation();
    game.finger->Wait(1);
}

class DamagedSaveTest : public testing::TestWithParam<int> {};

TEST_P(DamagedSaveTest, StartsAndPlaysWhateverOneKeyHolds) {
    const Store::Entries finished = SaveAt(Progress::Finished);
    Store::Entries everyKey = SaveAt(Progress::Rummaged);
    // A key found in both saves keeps its Rummaged value, since insert does not overwrite.
    everyKey.insert(finished.begin(), finished.end());

    int place = 0;
    for (const auto& [key, value] : everyKey) {
        // The count includes skipped keys, so shard 3 of 8 takes keys 3, 11, 19 and so on.
        if (place++ % kShards != GetParam()) continue;
        for (const Store::Value& corruption : Corruptions(value)) {
            SCOPED_TRACE(key + " = " +
                         std::visit([](const auto& held) { return fmt::to_string(held); }, corruption));
            Store::Entries save = finished;
            save[key] = corruption;
            ExpectStartsAndPlays(save);
        }
    }
    // Without this, empty saves would pass with nothing tested.
    EXPECT_GT(place, kShards);
}

INSTANTIATE_TEST_SUITE_P(, DamagedSaveTest, testing::Range(0, kShards));

}  // namespace
}  // namespace spud
