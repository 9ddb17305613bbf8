/*
 * Runs the real game on short tracks written into the level file, with a simulated finger as the
 * sole control. Open or Play rebuilds the game around a track, RunTo and SteerTo bring the line to
 * the point of interest, and ExpectWholeLine then checks that it is evenly spaced, at one height
 * and in a consistent state. Most positions follow from two figures: the line advances 11 units a
 * second, and each potato is 1.5 ahead of the one behind it. Several tests repeat a run at other
 * frame rates, because the outcome must not depend on where the frames fall.
 */
#include "runner/potato_line.h"

#include "content/runner/track_measures.h"
#include "platform/core/game_clock.h"
#include "platform/core/random.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "runner/bonus_level_loader.h"
#include "runner/potato.h"
#include "runner/potato_link.h"
#include "runner/run_manager.h"
#include "runner/swerve_controller.h"
#include "runner/track_objects.h"
#include "runner/track_tags.h"
#include "shell/lists.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

namespace spud {
namespace {

using Type = PotatoX::PotatoType;
constexpr float kOnGround = track::kPotatoHeight;
constexpr float kOnDeck = track::kDeckHeight + track::kPotatoHeight;

class PotatoLineTest : public GameTest {
protected:
    /// Boots into a first level, 200 long, that holds just these things.
    void Open(int potatoes, const std::string& things) {
        host.assetFolders.overrides["levels/level01.toml"] =
            "theme = 'farm'\nlength = 200\nstart = " + std::to_string(potatoes) + "\ntrack = [" + things + "]";
        RestartEngine();
        Boot();
    }

    /// The finger stays down.
    void Play(int potatoes, const std::string& things) {
        Open(potatoes, things);
        finger->Press({540, 500});
    }

    void Drag(float pixels) { finger->Move(finger->Position() + Vec2{pixels, 0}); }
    // A pixel of drag moves the head by FirstSpeed.x times one physics step, so the distance is
    // divided by that. At roughly 0.012 units a pixel, going from 0 to -3 takes about 250 pixels.
    // It needs the finger to be down, and the potatoes follow later.
    void SteerTo(float x) { Drag((x - Head().x) / (Run().si->FirstSpeed.x * kPhysicsStep)); }
    void RunTo(float z) {
        // A line that is blocked or has lost fails after the limit instead of looping for ever.
        // The assertion leaves just this helper, so the test itself carries on after a failure.
        ASSERT_TRUE(RunUntil([z] { return Head().z >= z; }, 30)) << "stuck at " << Head().z;
    }

    static GManager& Run() { return *GManager::Instance(); }
    static const std::vector<Ref<Object>>& Line() { return Run().mainPlatformManager->platformList; }
    // Place 0 of the list is not a potato, so potatoes are numbered from 1, starting next to the
    // player.
    static int Potatoes() { return Count(Line()) - 1; }
    static Vec3 Head() { return Run().Player->Position(); }
    static PotatoX& PotatoAt(int place) { return *Line().at(place)->Get<PotatoX>(); }
    static std::vector<Ref<Object>> Loose() { return FindAllByTag(track_tags::kLoosePotato); }

    /// Evenly spaced ahead of the player at this height, with the lags and the main potato that go with it.
    static void ExpectWholeLine(int potatoes, float height = kOnGround) {
        // A wrong count ends the check here, before the loop can index past the end of the line.
        ASSERT_EQ(Potatoes(), potatoes);
        EXPECT_NEAR(Head().y, height, 0.01f);
        for (int i = 1; i <= potatoes; ++i) {
            SCOPED_TRACE(i);
            const auto place = static_cast<float>(i);
            EXPECT_NEAR(Line()[i]->Position().z, Head().z + 1.5f * place, 0.01f);
            EXPECT_NEAR(Line()[i]->Position().y, height, 0.01f);
            // Each place lags 0.05 s more than the one behind it, so the tenth potato follows half
            // a second late. A join or loss in the middle has to renumber these.
            EXPECT_FLOAT_EQ(Line()[i]->Get<PlatformManager>()->movementTime, 0.05f * place);
            EXPECT_EQ(PotatoAt(i).isItMainPotato, i == 1);
            EXPECT_EQ(Line()[i]->tag, track_tags::kLinePotato);
        }
    }

    void ExpectSteering() {
        SteerTo(-3);
        RunFor(0.1);
        EXPECT_NEAR(Head().x, -3, 0.05f);
    }
};

TEST_F(PotatoLineTest, WaitsForTheFirstTouchAndStandsStillWhilePaused) {
    Open(3, "");
    ExpectWholeLine(3);
    EXPECT_THAT(Head(), IsNear(Vec3{0, kOnGround, 0}));

    finger->Press({540, 500});
    RunFor(1);
    EXPECT_NEAR(Head().z, 11, 0.4f);
    Run().isGamePaused = true;
    RunFor(0.1);
    const Vec3 paused = Head();
    // A drag during the pause must be dropped and not saved up: the last check expects the same x
    // as before.
    Drag(200);
    RunFor(1);
    EXPECT_THAT(Head(), IsNear(paused));
    Run().isGamePaused = false;
    RunFor(1);
    EXPECT_THAT(Head(), IsNear(paused + kForward * 11.0f, 0.4f));
}

TEST_F(PotatoLineTest, ADragGoesAsFarAtAnyFrameRateAndStopsAtTheRail) {
    for (const double rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        Play(1, "");
        RunFor(0.2);
        // Ten moves of 20 pixels make 200, which is 2.39 units at any frame rate.
        for (int i = 0; i < 10; ++i) Drag(-20);
        RunFor(0.2);
        EXPECT_NEAR(Head().x, -2.39f, 0.02f);
        for (int i = 0; i < 10; ++i) {
            // Together these 700 pixels would carry the head more than 8 units to the right, so it
            // runs into the limit and must not pass it even for a moment.
            Drag(70);
            EXPECT_LE(Head().x, track::kReach + 0.001f);
        }
        // The potato trails the head, so it gets time to arrive at the rail too.
        RunFor(0.5);
        EXPECT_NEAR(Line()[1]->Position().x, track::kReach, 0.01f);
    }
}

TEST_F(PotatoLineTest, TheCameraGlidesWithoutJudder) {
    Play(1, "");
    // The camera has to catch up after the start before its steps are even.
    RunFor(1.5);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Camera::Main()->Owner().Position().z;
        Frames();
        EXPECT_NEAR(Camera::Main()->Owner().Position().z - before, 11.0f / 60, 0.002f);
    }
}

TEST_F(PotatoLineTest, APotatoJoinsDirectlyAheadOfWhoeverTouchesIt) {
    Play(3, "{ z = 20, potatoes = 'line', count = 1 }, { z = 90, x = 4, potatoes = 'line', count = 2 }");
    // Taken before any of them joins, because joining changes the tag this search goes by.
    const std::vector<Ref<Object>> loose = Loose();
    RunTo(22);
    EXPECT_EQ(Line().back(), loose[0]);

    // Beside potato 2, so that one touches it and the newcomer takes place 3, pushing the old
    // third forward.
    loose[1]->SetPosition(Line()[2]->Position() + Vec3{0.9f, 0, 0.2f});
    RunFor(0.1);
    EXPECT_EQ(Line()[3], loose[1]);

    // Touching the player himself puts it in place 1, which also makes it the main potato.
    loose[2]->SetPosition(Head());
    RunFor(0.1);
    EXPECT_EQ(Line()[1], loose[2]);
    ExpectWholeLine(6);
}

TEST_F(PotatoLineTest, AHitInTheMiddleThrowsThoseAheadWhereTheyCanBePickedUpAgain) {
    Play(5, "");
    // A copy, because the throw takes potatoes out of the line and before[3] is still needed
    // afterwards.
    const std::vector<Ref<Object>> before = Line();
    const float hitAt = before[3]->Position().z;
    before[3]->Get<PlatformManager>()->ThrowPlatforms();
    RunFor(0.7);
    // Potato 3 was hit, so 3, 4 and 5 fly off and the first two stay.
    ExpectWholeLine(2);
    ASSERT_EQ(Count(Loose()), 3);
    EXPECT_NEAR(before[3]->Position().z, hitAt + 17.5f, 2.5f);
    EXPECT_NEAR(before[3]->Position().y, kOnGround, 0.01f);

    SteerTo(before[3]->Position().x);
    // Thrown from about z = 4.5, it lands by 24.5 at the latest, so at 30 the line has passed over
    // it.
    RunTo(30);
    EXPECT_TRUE(Contains(Line(), *before[3]));
}

TEST_F(PotatoLineTest, PotatoesThrownToTheFinishAreLost) {
    Play(4, "");
    RunTo(180);
    // The throw carries them 15 to 20 units from beyond 180, to about the end of the 200 long
    // track.
    Line()[2]->Get<PlatformManager>()->ThrowPlatforms();
    RunFor(0.7);
    EXPECT_THAT(Loose(), testing::IsEmpty());
}

TEST_F(PotatoLineTest, AWallSmashesTheLineAndKnocksTheMainPotatoBackUntilItSteersRound) {
    Play(3, "{ z = 30, piece = 'wall' }");
    // Here the two front potatoes, at about 30.2 and 31.7, have met the wall, and the main one at
    // 28.7 is about to.
    RunTo(27.2f);
    RunFor(0.6);
    EXPECT_NEAR(Head().z, 24.4f, 0.7f);
    // The main potato is pushed back and kept, where the others were smashed. None was thrown, so
    // nothing lies loose.
    ExpectWholeLine(1);
    EXPECT_THAT(Loose(), testing::IsEmpty());
    SteerTo(4);
    RunTo(40);
    EXPECT_TRUE(Run().isGameStarted);
}

TEST_F(PotatoLineTest, ABinEndsTheRunOnceAndTheLevelCanBeTriedAgain) {
    Play(3, "{ z = 30, piece = 'bin' }");
    // Clears the events of the start, so that the count of failures below covers this run alone.
    TakeEffects(Effect::Analytics);
    ASSERT_TRUE(RunUntil([] { return !Run().isGameStarted; }, 5));
    finger->Release();
    RunFor(0.2);
    // Taken shortly after the loss, to show that nothing moves the player any more.
    const Vec3 lostAt = Head();
    RunFor(2);
    EXPECT_EQ(Potatoes(), 0);
    EXPECT_THAT(Head(), IsNear(lostAt));
    EXPECT_THAT(TakeEffects(Effect::Analytics), testing::Contains(testing::HasSubstr("fail")).Times(1));

    Tap("RetryButton");
    RunFor(1);
    EXPECT_EQ(Scenes().ActiveName(), "Level1");
    EXPECT_EQ(Head().z, 0);
    ExpectWholeLine(3);
}

TEST_F(PotatoLineTest, GatesGiveEightLooksAndOnlyFinishedFriesPassTheTrashMachine) {
    std::vector<std::pair<MeshRef, Material>> looks;
    for (int gates = 0; gates < 8; ++gates) {
        SCOPED_TRACE(gates);
        // The number is read as three bits, 1 for peeled, 2 for cut and 4 for fried, so 0 to 7
        // covers each combination once.
        const bool peeled = gates & 1, cut = gates & 2, fried = gates & 4;
        Play(2, std::string(fried ? "{ z = 15, piece = 'fryer' }," : "") +
                    (cut ? "{ z = 30, piece = 'cutter' }," : "") +
                    (peeled ? "{ z = 36, piece = 'peeler' }," : "") + "{ z = 55, piece = 'trash_machine' }");
        // The last gate is at 36 and the trash machine at 55; at 42 both potatoes, at 43.5 and 45,
        // are between them.
        RunTo(42);
        ExpectWholeLine(2);
        // The low two bits match the values of PotatoType, which leaves frying out.
        EXPECT_EQ(PotatoAt(1).TypeOfPotato, static_cast<Type>(gates & 3));
        const MeshRenderer& shown = *Line()[1]->GetInChildren<MeshRenderer>();
        // Mesh and material are compared together, since two looks may share one of them.
        EXPECT_THAT(looks, testing::Not(testing::Contains(std::pair{shown.mesh, shown.material})));
        looks.emplace_back(shown.mesh, shown.material);

        RunFor(2);
        // Only 7, with all three bits set, gets through; any other loses both potatoes and with
        // them the run.
        EXPECT_EQ(Potatoes(), gates == 7 ? 2 : 0);
        EXPECT_EQ(Run().isGameStarted, gates == 7);
    }
}

TEST_F(PotatoLineTest, EachPotatoDipsIntoTheFryerAndComesUpAgain) {
    Play(3, "{ z = 30, piece = 'fryer' }");
    // For each potato: when it began to go down, reached the bottom, and was back up.
    std::vector<std::array<double, 3>> dips(4, {-1, -1, -1});
    std::vector<float> lowest(4, kOnGround);
    double now = 0;
    while (Head().z < 45) {
        Frames();
        now += 1.0 / framesPerSecond;
        for (int i = 1; i <= Potatoes(); ++i) {
            const float y = Line()[i]->Position().y;
            auto& [down, bottom, up] = dips[i];
            if (down < 0 && y < kOnGround - 0.01f) down = now;
            // The bottom time moves along while the potato sinks and stops at the lowest point.
            // The small margin keeps rounding noise from moving it later.
            if (y < lowest[i] - 1e-4f) lowest[i] = y, bottom = now;
            if (bottom > 0 && up < 0 && y >= kOnGround - 1e-4f) up = now;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(lowest[i], kOnGround - 2.2f, 0.01f);
        // The margin of 0.034 s is two frames at 60 frames a second, one for each end of the
        // interval.
        EXPECT_NEAR(dips[i][1] - dips[i][0], 0.3, 0.034);
        EXPECT_NEAR(dips[i][2] - dips[i][1], 0.4, 0.034);
    }
    ExpectWholeLine(3);
}

TEST_F(PotatoLineTest, TheLineJumpsOntoADeckAndComesDownAgain) {
    for (const double rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        framesPerSecond = rate;
        Play(10,
             "{ z = 40, deck = 60 }, { z = 70, potatoes = 'line', count = 2, up = true },"
             "{ z = 70, potatoes = 'line', count = 3 }");
        RunTo(70);
        // The deck reaches from 40 to 100. Ten potatoes and the two lying on it make twelve; the
        // three on the ground at the same z must not be picked up from above.
        ExpectWholeLine(12, kOnDeck);
        ExpectSteering();
        // Past the deck's end at 100, where the whole line is down again.
        RunTo(115);
        ExpectWholeLine(12);
    }
}

TEST_F(PotatoLineTest, TheFrontPotatoOpensTheRampAndEveryPotatoRidesTheDeckAtAnyFrameRateAndSpeed) {
    // A frame counts for up to 1/3 s, which at the console's top speeds carries the line metres at a stroke.
    struct Case {
        double rate;
        float speed;
        bool slowFrameAtTheRamp = false;
    };
    std::vector<Case> cases;
    for (const double rate : {3, 12, 15, 30, 60}) {
        // The worst of these is 3 frames a second at 4.8 times the speed: 11 * 4.8 / 3 = 17.6
        // units in one frame, longer than the line of eight.
        for (const float speed : {1.0f, 4.8f}) cases.push_back({rate, speed});
    }
    for (const float speed : {1.0f, 4.8f}) cases.push_back({60, speed, true});

    for (const Case& c : cases) {
        // A short line, whose front is barely ahead of the player, and a long one; and where the frames fall
        // along the track.
        for (const auto& [potatoes, shift] : {std::pair{2, 0.0f}, {2, 0.7f}, {8, 0.0f}, {8, 0.5f}, {8, 1.1f}}) {
            SCOPED_TRACE(testing::Message()
                         << c.rate << " fps at " << c.speed << "x, " << potatoes << " potatoes, shifted "
                         << shift << (c.slowFrameAtTheRamp ? ", a slow frame at the ramp" : ""));
            const float lineLength = 1.5f * static_cast<float>(potatoes);
            const float ramp = 30 + shift;
            framesPerSecond = 60;
            // The restart and the first unit of track are run at 60 frames a second and normal
            // speed, so the rate under test applies to a line already moving.
            Play(potatoes, "{ z = " + std::to_string(ramp) + ", deck = 70 }");
            RunTo(1);
            framesPerSecond = c.rate;
            Time().SetScale(c.speed);
            if (c.slowFrameAtTheRamp) {
                // Stops with the front potato at most a unit or so short of the ramp, so the one
                // slow frame carries it across.
                RunTo(ramp - lineLength - 1);
                framesPerSecond = 3;
                Frames();
                framesPerSecond = c.rate;
            }
            RunTo(ramp + 30);
            const ZipZip& springboard = *Get("Springboard").Get<ZipZip>();
            // Opened by the front potato, and not turned off by another one having touched it
            // first.
            EXPECT_TRUE(springboard.isActive && !springboard.isActiveDoubleCheck);
            ExpectWholeLine(potatoes, kOnDeck);
            // The deck ends at ramp + 70. The extra 40 units leave even the largest steps time to
            // bring the line down.
            RunTo(ramp + 110);
            ExpectWholeLine(potatoes);
            // Put back for the next run, which begins at normal speed.
            Time().SetScale(1);
        }
    }
}

TEST_F(PotatoLineTest, PotatoesThatSwingPastTheSpringboardRunBeneathTheDeckAndTheLineMeetsAgainAfterIt) {
    Play(20, "{ z = 60, deck = 70, x = -1.5 }");
    // The front of the twenty is at 54.3, about half a second from the springboard, but it follows
    // a swerve a full second late. So it still meets the board, while those nearer the player have
    // already swung away.
    RunTo(24.3f);
    SteerTo(4);
    RunTo(75);
    EXPECT_TRUE(Get("Springboard").Get<ZipZip>()->IsOpen());
    EXPECT_NEAR(Head().y, kOnDeck, 0.01f);
    int beneath = 0;
    for (int i = 1; i <= Potatoes(); ++i) {
        const float height = Line()[i]->Position().y;
        EXPECT_THAT(height,
                    testing::AnyOf(testing::FloatNear(kOnDeck, 0.01f), testing::FloatNear(kOnGround, 0.01f)));
        // The two heights are far enough apart that being a unit below the deck is enough to count
        // as beneath it.
        beneath += height < kOnDeck - 1;
    }
    // Some must have missed the board, or the case was not reached, but fewer than half of the
    // line.
    EXPECT_THAT(beneath, testing::AllOf(testing::Gt(0), testing::Lt(10)));
    ExpectSteering();
    RunTo(150);
    ExpectWholeLine(20);
}

TEST_F(PotatoLineTest, APlayerWhoSwervesOntoTheSpringboardAheadOfHisPotatoJumpsToo) {
    Play(1, "{ z = 40, deck = 60, x = 3 }");
    // The potato, at 39.9, is about to pass the springboard at x = 0. The player is still 1.6
    // short and crosses over to it at once, ahead of his potato.
    RunTo(38.4f);
    SteerTo(3);
    RunTo(60);
    ExpectWholeLine(1, kOnDeck);
    ExpectSteering();
}

TEST_F(PotatoLineTest, ARampThatAnotherPotatoTouchesFirstStaysOffAndTheLineRunsBeneath) {
    // The bin stands on the deck and the two potatoes under it, so a line on the wrong level would
    // lose the run or miss the potatoes.
    Play(10,
         "{ z = 40, deck = 60, x = 3 }, { z = 80, x = 3, potatoes = 'line', count = 2 },"
         "{ z = 80, x = 3, piece = 'bin', up = true }");
    // The front, at 44, is already past the springboard, so one from the middle of the line is the
    // first to touch it.
    RunTo(29);
    SteerTo(3);
    RunTo(85);
    EXPECT_TRUE(Get("Springboard").Get<ZipZip>()->isActiveDoubleCheck);
    // The deck's glass has to be nearly transparent while the line runs underneath.
    EXPECT_LT(Get("Deck/PlatformZipZip/Glass").Get<MeshRenderer>()->material.color.a, 0.2f);
    ExpectSteering();
    RunTo(115);
    ExpectWholeLine(12);
}

TEST_F(PotatoLineTest, PotatoesThrownOverTheDecksEndLandOnTheGround) {
    Play(8, "{ z = 30, deck = 60 }");
    // The deck ends at 90 and the thrown potatoes start from about 65 to 74, so they come down on
    // both sides of its end.
    RunTo(62);
    Line()[2]->Get<PlatformManager>()->ThrowPlatforms();
    RunFor(0.7);
    std::vector<float> heights;
    for (const Ref<Object>& potato : Loose()) {
        EXPECT_NEAR(potato->Position().y, potato->Position().z < 90 ? kOnDeck : kOnGround, 0.01f);
        heights.push_back(potato->Position().y);
    }
    // Without both heights in the list, the loop above would not have tried both landings.
    EXPECT_THAT(heights, testing::AllOf(testing::Contains(testing::Lt(1)), testing::Contains(testing::Gt(5))));
}

TEST_F(PotatoLineTest, WildSteeringNeverStrandsAPotatoInTheAirOrTheLineWithoutSteering) {
    Open(12,
         "{ z = 30, piece = 'saw', travel = 3 }, { z = 42, x = 2, piece = 'wall' }, { z = 50, deck = 60, width "
         "= 6 },"
         "{ z = 66, potatoes = 'grid', count = 3, columns = 4, up = true }, { z = 82, piece = 'fryer', up = "
         "true },"
         "{ z = 92, piece = 'swing', up = true }, { z = 106, piece = 'saw', travel = 3, up = true },"
         "{ z = 70, potatoes = 'grid', count = 3, columns = 4 }, { z = 90, piece = 'roller', travel = 3 },"
         "{ z = 126, piece = 'fryer' }, { z = 133, piece = 'hammer', x = 2 }");
    for (uint64_t seed = 0; seed < 40; ++seed) {
        SCOPED_TRACE(seed);
        // A seed repeats the same run, and the trace names it when a check fails.
        Random random(seed);
        Enter(kFirstLevelBuildIndex);
        finger->Press({540, 500});
        // The limit on moves ends a run that gets stuck, which the assertion on the distance then
        // reports.
        for (int move = 0; move < 200 && Head().z < 145; ++move) {
            SteerTo(random.Float(-4, 4));
            RunFor(random.Float(0.1f, 0.8f));
        }
        finger->Release();
        ASSERT_GE(Head().z, 145);
        // With no sideways speed the line would still arrive, but no longer answer the finger.
        EXPECT_GT(Run().si->spX, 0);
        // How many are left depends on the steering, so the count is taken as it is and the
        // spacing, height and lags are what is tested.
        ExpectWholeLine(Potatoes());
        for (const Ref<Object>& potato : Loose()) {
            const Vec3 at = potato->Position();
            // The deck covers 50 to 110. A loose potato above 3 within it must lie exactly on the
            // deck; one lower down, or beyond the deck, must lie on the ground, so one left
            // hanging in the air fails.
            EXPECT_NEAR(at.y, at.y > 3 && at.z > 56 && at.z < 110.5f ? kOnDeck : kOnGround, 0.01f) << at.z;
        }
    }
}

TEST_F(PotatoLineTest, BonusLevelsComeInTurnAndABadIndexStartsAgain) {
    for (const int level : {1, 2, 3}) {
        // Each bonus level starts with one potato more than its number, so the length of the line
        // tells which one is being played.
        host.assetFolders.overrides["levels/bonus/bonus" + std::to_string(level) + ".toml"] =
            "theme = 'town'\nlength = 50\ntrack = []\nstart = " + std::to_string(level + 1);
    }
    Open(1, "");
    // Well past the three levels, so the first one is played, with two potatoes.
    Prefs().SetInt("BonusLevel", 9);
    Tap("BonusLevelsButton");
    for (const int potatoes : {2, 3, 4, 2}) {
        RunFor(1);
        // A loss must bring the same level again, so the line is counted after the replay has
        // loaded. The win then moves on, from four potatoes back to two.
        BonusLevelLoader::Instance()->LevelFinishedWithFail();
        RunFor(1);
        ExpectWholeLine(potatoes);
        BonusLevelLoader::Instance()->LevelFinishedWithSucces();
    }
}

}  // namespace
}  // namespace spud
