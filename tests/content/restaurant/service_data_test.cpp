#include "content/restaurant/service_data.h"

#include "platform/core/data_file.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

TEST_F(RuntimeTest, AnUnlockChainThatCannotBePlayedIsRefused) {
    const std::pair<const char*, const char*> cases[] = {
        {"name = 'B', sells = 'fryer', price = 5, after = 'C'", "further up"},
        {"name = 'B', sells = 'fryer', price = 5", "after"},
        {"name = 'A', sells = 'fryer', price = 5, after = 'A'", "is taken"},
        {"name = 'B', sells = 'counter', price = 5, after = 'A'", "sold already"},
        {"name = 'B', sells = 'fryer', spot = 3, price = 5, after = 'A'", "spot"},
        {"name = 'B', sells = 'table', spot = 7, price = 5, after = 'A'", "before the garden"},
    };
    for (const auto& [row, problem] : cases) {
        const std::string text =
            "pads = [{name = 'A', sells = 'counter', price = 5},\n{" + std::string(row) + "}]";
        host.assetFolders.overrides = {{"try.toml", text}};
        RestartEngine();
        EXPECT_THAT([] { PadData::ReadChain(DataNode::Load("try.toml")); },
                    testing::ThrowsMessage<DataError>(testing::AllOf(testing::StartsWith("assets/try.toml:2:"),
                                                                     testing::HasSubstr(problem))));
    }
}

}  // namespace
}  // namespace spud
