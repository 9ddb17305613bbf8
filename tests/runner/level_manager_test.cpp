/*
 * Tries out the stored indices that decide what is played next: LM against ten stub scenes, then a
 * bonus scene built in code whose levels do nothing but name themselves. Both sides read the
 * stored preferences as they come up, so each index is stored before the component is added or the
 * scene is loaded.
 */
#include "runner/level_manager.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "runner/bonus_level_loader.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using LevelManagerTest = RuntimeTest;

TEST_F(LevelManagerTest, TheStoredIndexPicksTheSceneAfterFourSeconds) {
    struct Case {
        // Past the end the seven levels repeat: 16 is 13 beyond the first, 13 % 7 = 6, so scene 3
        // + 6 = 9 loads while the store keeps 16. Below 2, and at the largest int, the store
        // itself is put back to 3.
        int stored, loaded, storedAfter;
    };
    // Ten scenes, so the levels are 3 to 9.
    for (const Case& c :
         {Case{0, 3, 3}, Case{1, 3, 3}, Case{-7, 3, 3}, Case{2, 2, 2}, Case{9, 9, 9}, Case{10, 3, 10},
          Case{16, 9, 16}, Case{17, 3, 17}, Case{std::numeric_limits<int>::max(), 3, 3}}) {
        SCOPED_TRACE(c.stored);
        RestartEngine();
        Scenes().SetScenes({std::vector<SceneDefinition>(10, {"Scene", [](Scene&) {}}), {}});
        Prefs().SetInt("Level_V102", c.stored);
        NewObject().Add<LM>();

        RunFor(3.9);
        EXPECT_EQ(Scenes().ActiveIndex(), -1);
        RunFor(0.2);
        EXPECT_EQ(Scenes().ActiveIndex(), c.loaded);
        EXPECT_EQ(Prefs().GetInt("Level_V102"), c.storedAfter);
        EXPECT_EQ(LM::Instance()->CurrentLevelNormal(), c.storedAfter - 2);
    }
}

TEST_F(LevelManagerTest, BonusLevelsGoRoundOnWinsAndStartAgainFromABadIndex) {
    const auto build = [](Scene& scene) {
        auto& loader = scene.Add("Loader").Add<BonusLevelLoader>();
        for (const char* name : {"A", "B", "C"}) {
            loader.bonusLevels.emplace_back([name](Object& root) {
                root.name = name;
                root.tag = "Level";
            });
        }
    };
    Scenes().SetScenes({{}, {{"BonusLevel", build}}});
    // Three levels have the indices 0 to 2, so 3 is out of range and play begins at A.
    Prefs().SetInt("BonusLevel", 3);
    Scenes().Load("BonusLevel");

    std::string played;
    // A win moves on and a loss repeats: A won, B lost, B won, C won, and then A again.
    for (const bool win : {true, false, true, true, true}) {
        Frames();
        played += FindByTag("Level")->name;
        BonusLevelLoader& loader = *BonusLevelLoader::Instance();
        win ? loader.LevelFinishedWithSucces() : loader.LevelFinishedWithFail();
    }
    EXPECT_EQ(played, "ABBCA");
}

}  // namespace
}  // namespace spud
