/*
 * Checks the typed key-value store, the moments at which it is saved and the format it is saved
 * in. The host's savedText plays the part of the disk: it outlasts a restart of the engine, and
 * Saved parses it, giving no entries if it cannot be read.
 */
#include "platform/storage/store.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/save_format.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

class StoreTest : public RuntimeTest {
protected:
    Store::Entries Saved() const { return ParseSave(host.savedText).value_or(Store::Entries{}); }
};

TEST_F(StoreTest, AKeyHasOneTypeAndBadValuesFallBack) {
    Prefs().SetInt("key", 7);
    Prefs().EnsureInt("key", 1);
    // The limits are inclusive, and a value outside them gives the fallback, not the nearest
    // limit: 7 with a maximum of 6 reads as 3.
    EXPECT_EQ(Prefs().GetInt("key", 3, 0, 7), 7);
    EXPECT_EQ(Prefs().GetInt("key", 3, 0, 6), 3);
    EXPECT_EQ(Prefs().GetFloat("key", 2), 2);
    EXPECT_EQ(Prefs().GetString("key", "none"), "none");

    Prefs().SetFloat("key", 1.5f);
    // A value that is not a number is ignored, so the 1.5 written before it remains. That write
    // has also turned the key from an int into a float, so GetInt falls back.
    Prefs().SetFloat("key", NAN);
    EXPECT_EQ(Prefs().GetInt("key", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("key"), 1.5f);
    EXPECT_EQ(Prefs().GetFloat("key", 3, 2, 4), 3);
}

TEST_F(StoreTest, WhatAFinishedFrameWroteSurvivesAKill) {
    Prefs().SetInt("int", std::numeric_limits<int>::min());
    Prefs().SetFloat("float", 0.1f);
    Prefs().SetFloat("huge", std::numeric_limits<float>::max());
    Prefs().SetString("A/B \"text\"", "çıtır\n");
    Prefs().SetInt("removed", 1);
    Frames();
    Prefs().Remove("removed");
    RunFor(0.2);
    const Store::Entries expected = Prefs().All();
    // No frame ends after this write, so it must be missing once the engine is restarted.
    Prefs().SetInt("charged in a frame that never ended", 1);

    RestartEngine();
    EXPECT_EQ(Prefs().All(), expected);
    // Guards against two empty stores comparing equal: the int, both floats and the string remain,
    // without the removed key.
    EXPECT_EQ(expected.size(), 4u);
}

TEST_F(StoreTest, ASceneChangeAndAQuitSaveAtOnce) {
    Scenes().SetScenes({{{"Next", [](Scene&) {}}}});
    Prefs().SetInt("money", 1);
    Frames();
    Prefs().SetInt("money", 2);
    Scenes().Load(0);
    Frames();
    EXPECT_EQ(Saved(), (Store::Entries{{"money", 2}}));

    Prefs().SetInt("money", 3);
    // No frame runs between the write and the quit, so Quit itself has to save.
    engine->Quit();
    EXPECT_EQ(Saved(), (Store::Entries{{"money", 3}}));

    host.savedText = "untouched";
    Prefs().SetInt("money", 3);
    RunFor(1);
    EXPECT_EQ(host.savedText, "untouched") << "a write that changes nothing is not saved";
}

TEST(SaveFormat, OneBadValueCostsOnlyItsOwnKey) {
    // 4294967297 is 2^32 + 1 and would turn into 1 if cut to 32 bits; 1e300 is beyond the range of
    // a float. Both are dropped along with the fraction and the null, while the whole number 2 is
    // accepted as a float.
    EXPECT_EQ(ParseSave(R"({"version": 1, "ints": {"a": 1, "big": 4294967297, "half": 0.5},
                            "floats": {"b": 2, "big": 1e300, "nan": null}, "strings": {}})"),
              (Store::Entries{{"a", 1}, {"b", 2.0f}}));
    EXPECT_EQ(ParseSave(FormatSave({{"a", 1}, {"not UTF-8", "\xff"}})).value().at("a"), Store::Value(1));
}

}  // namespace
}  // namespace spud
