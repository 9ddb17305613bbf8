/*
 * Loads small TOML files from an in-memory asset library and checks that a value of the wrong
 * kind, range or name throws a DataError whose text begins with the file, and the line where there
 * is one. Values within their limits come back unchanged, and an absent optional one gives its
 * default.
 */
#include "platform/core/data_file.h"

#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::StartsWith;
using testing::ThrowsMessage;

TEST(DataNode, RefusalsNameFileLineAndProblem) {
    const AssetLibrary assets({.overrides = {{"shop.toml", "name = \"Hat\"\n[item]\nprice = 50\nsize = nan\n"},
                                             {"broken.toml", "a = 1\nb = = 2\n"}}});
    const DataNode shop = DataNode::Load("shop.toml");
    EXPECT_EQ(shop["item"]["price"].Float(0, 50), 50);
    EXPECT_EQ(shop["item"].IntOr("stock", 7, 0, 9), 7);

    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { shop["item"]["price"].Int(0, 9); },
         "assets/shop.toml:3: 'price' must be a whole number from 0 to 9"},
        {[&] { shop["item"]["size"].Float(0, 9); }, "assets/shop.toml:4: 'size' must be a number"},
        {[&] { shop["item"]["colour"]; }, "assets/shop.toml:2: 'item' needs 'colour'"},
        {[&] { shop["item"].AllowOnly({"price"}); }, "assets/shop.toml:4: 'size' is not one of"},
        {[&] { shop["name"].AsColor(); }, "assets/shop.toml:1: 'name' must be a colour"},
        {[&] { shop["name"].Choice({"Cap"}); }, "assets/shop.toml:1: 'name' must be one of: Cap"},
        {[] { DataNode::Load("broken.toml"); }, "assets/broken.toml:2: "},
        {[] { DataNode::Load("missing.toml"); }, "/missing.toml: cannot be read"}};
    for (const auto& [read, message] : cases) EXPECT_THAT(read, ThrowsMessage<DataError>(StartsWith(message)));
}

}  // namespace
}  // namespace spud
