/*
 * Checks the loading bar of the boot scene and the rotating loading lines. The bar is sampled once
 * a frame until its scene is replaced; the lines are collected over ten seconds. Managers with a
 * part missing are set up beside a working one to show that they switch themselves off.
 */
#include "shell/boot_game.h"

#include <set>

#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;

using BootTest = RuntimeTest;

TEST_F(BootTest, TheBarFillsHalfByRealTimeAndTheRestByTheLoad) {
    Ref<Image> bar;
    const auto boot = [&](Scene& scene) {
        Object& root = scene.Add("Boot");
        bar = root.Add<Image>();
        root.Add<BootGame>().loadingBar = bar;
    };
    Scenes().SetScenes({{{"Boot", boot}, {"Next", [](Scene&) {}}}, {}});
    Scenes().Load(0);
    // Game time stands still, so the bar can fill only by real time.
    Time().SetScale(0);
    framesPerSecond = 8;
    Frames();

    std::vector<float> fills;
    // The reference to the bar empties when its scene is unloaded, which ends the loop. The limit
    // of 100 keeps a load that never finishes from hanging the test.
    for (Frames(); bar && fills.size() < 100; Frames()) fills.push_back(bar->FillAmount());
    ASSERT_GT(fills.size(), 6u);
    // Eight frames a second add 0.125 each, so the bar reaches 0.5 after four and then waits there
    // for the load.
    EXPECT_THAT(std::vector(fills.begin(), fills.begin() + 5), ElementsAre(0.125f, 0.25f, 0.375f, 0.5f, 0.5f));
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    EXPECT_GT(fills.back(), 0.9f);
    EXPECT_EQ(Scenes().ActiveName(), "Next");
}

TEST_F(BootTest, LoadingLinesRotateAndAMissingPartOnlyWarns) {
    Text& text = NewObject().Add<Text>();
    const auto add = [&](Ref<Text> label, std::vector<std::string> lines) -> auto& {
        auto& manager = NewObject().Add<LoadingTextManager>();
        manager.loadingText = label;
        manager.textSet.loadingTexts = std::move(lines);
        return manager;
    };
    const auto& withoutText = add({}, {"a"});
    const auto& withoutLines = add(text, {});
    add(text, {"a", "b"});

    std::set<std::string> shown;
    // The set drops repeats and sorts, so the lines may come in whatever order and for however
    // many turns.
    for (int i = 0; i < 20; ++i) {
        RunFor(0.5);
        shown.insert(text.GetText());
    }
    EXPECT_THAT(shown, ElementsAre("a", "b"));
    EXPECT_FALSE(withoutText.IsEnabled() || withoutLines.IsEnabled());
    EXPECT_THAT(TakeLog(), ElementsAre("Loading Text reference is not assigned.",
                                       "LoadingTextSet is not assigned or empty."));
}

}  // namespace
}  // namespace spud
