/*
 * Feeds broken lists of unlock pads to the readers and expects each to be refused with a DataError
 * that names the file, the line and the problem. Every case puts its row after a pad 'A' that
 * sells the counter and grants 4 stars, and the error must point at the row, not at 'A'.
 */
#include "content/restaurant/service_data.h"

#include "content/restaurant/star_levels.h"
#include "platform/core/data_file.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

TEST_F(RuntimeTest, AnUnlockChainThatCannotBePlayedIsRefused) {
    // The last two cases turn on the sums: 'A' grants 4 stars and level 3 takes 4, so pad 'B' is
    // refused. Its own 9 stars, or those of 'C' behind it, come only after the gate.
    const std::pair<const char*, const char*> cases[] = {
        {"name = 'B', sells = 'fryer', price = 5, after = 'C'", "further up"},
        {"name = 'B', sells = 'fryer', price = 5", "after"},
        {"name = 'A', sells = 'fryer', price = 5, after = 'A'", "is taken"},
        {"name = 'B', sells = 'counter', price = 5, after = 'A'", "sold already"},
        {"name = 'B', sells = 'fryer', spot = 3, price = 5, after = 'A'", "spot"},
        {"name = 'B', sells = 'table', spot = 7, price = 5, after = 'A'", "before the garden"},
        {"name = 'B', sells = 'decor', item = 'fountain', price = 5, after = 'A'", "before the garden"},
        {"name = 'B', sells = 'garden', price = 5, after = 'A', variants = true", "only for"},
        // Exactly enough is too few, and what a pad grants behind its own gate does not count.
        {"name = 'B', sells = 'fryer', price = 5, after = 'A', level = 3, stars = 9", "takes 4 stars"},
        {"name = 'B', sells = 'fryer', price = 5, after = 'A', level = 3}, "
         "{name = 'C', sells = 'table', price = 5, after = 'B', stars = 9",
         "takes 4 stars"},
    };
    for (const auto& [row, problem] : cases) {
        const std::string text = "pads = [{name = 'A', sells = 'counter', price = 5, stars = 4},\n{" +
                                 std::string(row) + "}]\nstar_levels = [{stars = 2, gift = 'gift'}]";
        host.assetFolders.overrides = {{"try.toml", text}};
        RestartEngine();
        const DataNode file = DataNode::Load("try.toml");
        EXPECT_THAT([&] { StarLevelData::ReadAll(file, PadData::ReadChain(file)); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("assets/try.toml:2:"),
                                                                     testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace spud
