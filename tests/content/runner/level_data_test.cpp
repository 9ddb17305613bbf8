/*
 * Builds small level files in memory and checks what LevelData makes of them: where the patterns
 * put each potato, and which layouts are refused. Read wraps the given things in a fixed header
 * and restarts the engine before loading, so each case gets its own text under the same file name.
 */
#include "content/runner/level_data.h"

#include "platform/core/assets.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class LevelDataTest : public RuntimeTest {
protected:
    /// The things begin on line 4 of a level 200 long.
    LevelData Read(const std::string& things) {
        host.assetFolders.overrides["try.toml"] = "theme = 'town'\nlength = 200\ntrack = [\n" + things + "\n]";
        RestartEngine();
        return LevelData::Load("try.toml");
    }
};

TEST_F(LevelDataTest, PatternsLayPotatoesOut) {
    // Worked from z = 20: a row is centred, so x = 1 with 3 potatoes 2 apart gives -1, 1 and 3.
    // Half a wave over three potatoes gives 0, the full swing of -4, and 0 again. A grid's count
    // is not its total: 2 with 2 columns makes four potatoes.
    const std::pair<const char*, std::vector<Vec3>> cases[] = {
        {"potatoes = 'line', count = 2, x = 1, gap = 3", {{1, 0, 20}, {1, 0, 23}}},
        {"potatoes = 'row', count = 3, x = 1, apart = 2", {{-1, 0, 20}, {1, 0, 20}, {3, 0, 20}}},
        {"potatoes = 'slant', count = 3, x = -1, to = 3, gap = 2", {{-1, 0, 20}, {1, 0, 22}, {3, 0, 24}}},
        {"potatoes = 'wave', count = 3, swing = -4, waves = 0.5, gap = 2",
         {{0, 0, 20}, {-4, 0, 22}, {0, 0, 24}}},
        {"potatoes = 'grid', count = 2, columns = 2, gap = 3, apart = 2",
         {{-1, 0, 20}, {1, 0, 20}, {-1, 0, 23}, {1, 0, 23}}},
    };
    for (const auto& [group, expected] : cases) {
        SCOPED_TRACE(group);
        const std::vector<Vec3> potatoes = Read("{ z = 20, " + std::string(group) + " }").potatoes;
        ASSERT_EQ(potatoes.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(potatoes[i], IsNear(expected[i]));
    }
}

TEST_F(LevelDataTest, WhatCannotWorkIsRefusedWithItsLine) {
    const std::string around = ",\n{ z = 50, deck = 40 },\n{ z = 150, piece = 'fryer' }";
    const std::pair<const char*, const char*> cases[] = {
        {"z = 20, potatoes = 'line', cuont = 2", "'cuont' is not one of the keys"},
        {"z = 20, count = 2", "needs 'potatoes'"},
        {"z = 20, piece = 'cannon'", "must be one of"},
        {"z = 20, potatoes = 'row', count = 3, x = 3", "beyond the steering's reach"},
        {"z = 190, potatoes = 'line', count = 5", "beyond the finish"},
        {"z = 140, potatoes = 'line', count = 5", "inside the piece at z = 150"},
        {"z = 45, potatoes = 'line', count = 3, x = 4", "beside the springboard"},
        {"z = 80, potatoes = 'line', count = 6, up = true", "not on the deck"},
        {"z = 20, piece = 'saw', x = 2, travel = 3", "off the track"},
        {"z = 85, piece = 'fryer', up = true", "fryer too close"},
        {"z = 70, piece = 'hammer'", "too tall"},
        {"z = 95, piece = 'wall'", "under the way down"},
        {"z = 160, deck = 30", "too close to the finish"},
    };
    for (const auto& [thing, problem] : cases) {
        const std::string things = "{ " + std::string(thing) + " }" + around;
        EXPECT_THAT([&] { Read(things); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("assets/try.toml:4:"),
                                                                     testing::HasSubstr(problem))));
    }
    EXPECT_THAT([&] { Read("{ z = 10, deck = 30 }" + around); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(":5: 'track' can have one deck only")));
}

}  // namespace
}  // namespace spud
