/*
 * Plays the real game with the Autopilot to show that its levels can be won, pay enough and repeat
 * exactly. Tests enter a level, let Win steer through it into the next one, and judge the seconds
 * and earnings it returns. Progress lives in the stored level index and carries on from one Win to
 * the next, so the loops rely on each win leading to the expected level. InstallAfresh wipes it
 * between runs that must not affect each other.
 */
#include "playtest/autopilot/autopilot.h"

#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "playtest/monkey.h"
#include "playtest/scene_query.h"
#include "runner/bonus_level_loader.h"
#include "runner/level_manager.h"
#include "runner/run_manager.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace spud {
namespace {

constexpr int kLevelCount = 20;

int LevelNumber() { return LM::Instance()->CurrentLevelNormal(); }

class AutopilotTest : public GameTest {
protected:
    struct Outcome {
        double seconds = 0;  ///< from the first tap to the finish line
        int earned = 0;
    };

    /// Wins the level that is loaded at the first try, and goes on to the next.
    Outcome Win() {
        Autopilot pilot(*finger);
        // A Ref, since the manager disappears with its level, and that is how Win learns that the
        // level has been left.
        const Ref<GManager> run = GManager::Instance();
        Outcome outcome;
        EXPECT_TRUE(pilot.PlayUntil([&] { return run->isGameStarted; }, 5));
        const double start = Time().Now();
        // Also stops when the run ends short of the line, so a lost level fails at the next check
        // instead of waiting out the minute.
        EXPECT_TRUE(pilot.PlayUntil([&] { return !run->isGameStarted || run->IsFinishLineReached; }, 60));
        EXPECT_TRUE(run->IsFinishLineReached);
        outcome.seconds = Time().Now() - start;
        const auto left = [&] {
            // The total is read again at every check, because it cannot be read once the manager
            // is gone. The last value seen is the one that counts.
            if (run) outcome.earned = run->GetFinishPotatosTotalPrices();
            return !run;
        };
        EXPECT_TRUE(pilot.PlayUntil(left, 30));
        return outcome;
    }

    void ExpectAFullLevel(const Outcome& outcome) {
        EXPECT_THAT(outcome.seconds, testing::AllOf(testing::Ge(25), testing::Le(45)));
        EXPECT_GE(outcome.earned, 20);
    }

    void InstallAfresh() {
        // The engine goes first, so whatever it may still save on its way out is cleared as well.
        engine.reset();
        host.savedText.clear();
        RestartEngine();
        Boot();
    }

    void EnterLevel(int number) {
        // Level 1 is the first build index itself, hence the - 1. Storing the index keeps the
        // saved progress in step with the scene.
        LM::StoreIndex(kFirstLevelBuildIndex + number - 1);
        Enter(LM::StoredIndex());
    }

    /// What the loaded level pays when it is started and left alone.
    int EarnWithoutSteering() {
        Tap("FullscreenButton");
        // Longer than the 45 seconds that a full level may take, so the run is over when its
        // earnings are read.
        RunFor(50);
        return GManager::Instance()->GetFinishPotatosTotalPrices();
    }
};

TEST_F(AutopilotTest, WinsEveryLevelFromAFreshInstallAndThenTheFirstAgain) {
    Boot();
    for (int level = 1; level <= kLevelCount + 1; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        ASSERT_EQ(LevelNumber(), level);
        // Level 21 has its own number but the scene of level 1: (21 - 1) % 20 = 0.
        EXPECT_EQ(Scenes().ActiveIndex(), kFirstLevelBuildIndex + (level - 1) % kLevelCount);
        ExpectAFullLevel(Win());
    }
}

TEST_F(AutopilotTest, WinsTheBonusLevels) {
    Boot();
    Tap("BonusLevelsButton");
    RunFor(2);
    for (int bonus = 0; bonus < 3; ++bonus) {
        SCOPED_TRACE(testing::Message() << "bonus level " << bonus + 1);
        // The loader counts from 0, so the index must match the rounds already won.
        ASSERT_EQ(BonusLevelLoader::Instance()->CurrentLevelCount(), bonus);
        ExpectAFullLevel(Win());
    }
}

TEST_F(AutopilotTest, FindsItsWayBackFromTheBonusLevelsWhenPlayedInSlices) {
    Boot();
    Tap("BonusLevelsButton");
    Autopilot pilot(*finger);
    for (int slice = 0; slice < 100 && LevelNumber() == 1; ++slice) {
        pilot.Play(3);
        // A pilot that stops between slices must not leave the finger on the screen, or the press
        // would last into whatever comes next.
        ASSERT_FALSE(finger->IsDown());
    }
    EXPECT_EQ(LevelNumber(), 2);
}

TEST_F(AutopilotTest, SteeringEarnsClearlyMoreInEveryLevel) {
    Boot();
    for (int level = 1; level <= kLevelCount; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        EnterLevel(level);
        const int unsteered = EarnWithoutSteering();
        if (level == 1) {
            EXPECT_GT(unsteered, 0) << "the first level cannot be lost";
        }
        EnterLevel(level);
        // Half as much again and one more: 10 unsteered asks for 16. The 1 means that steering has
        // to earn something even where doing nothing pays 0.
        EXPECT_GE(Win().earned, unsteered * 3 / 2 + 1);
    }
}

TEST_F(AutopilotTest, LevelsPlayOutAtOtherFrameRates) {
    for (const double rate : {30, 120}) {
        // Set before the fresh start, so that booting runs at this rate too.
        framesPerSecond = rate;
        InstallAfresh();
        // Between them these hold every kind of piece, and decks.
        for (const int level : {4, 8, 16, 20}) {
            SCOPED_TRACE(testing::Message() << "level " << level << " at " << rate);
            EnterLevel(level);
            ExpectAFullLevel(Win());
        }
    }
}

TEST_F(AutopilotTest, TwoRunsWithOneSeedAreTheSameRun) {
    const auto play = [this] {
        InstallAfresh();
        EnterLevel(19);
        // Unsteered at first, so that potatoes are thrown about at random.
        Tap("FullscreenButton");
        RunFor(9);
        // Takes over in the middle of a run that it did not start.
        Autopilot(*finger).Play(15);
        std::vector<Vec3> positions;
        for (const Object* object : ObjectsWhere([](Object&) { return true; }))
            positions.push_back(object->Position());
        return positions;
    };
    // Positions are compared exactly, with no tolerance, so the smallest drift between the runs
    // fails. EXPECT_TRUE also keeps a failure from printing both long lists.
    EXPECT_TRUE(play() == play());
}

TEST_F(AutopilotTest, CarriesOnFromWhereverAMonkeyLeavesOff) {
    Boot();
    for (const uint64_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Monkey(*finger, seed).Play(12);
        // Read after the monkey has played, since it may have moved the progress itself.
        const int level = LM::StoredIndex();
        EXPECT_TRUE(Autopilot(*finger).PlayUntil([&] { return LM::StoredIndex() > level; }, 600));
    }
}

}  // namespace
}  // namespace spud
