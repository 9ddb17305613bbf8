/*
 * Plays the end of a run in the booted game and checks the payout: when each step appears, what
 * the receipt lists, how much money is stored and what stays on screen. Tests boot first, let
 * ApproachFinish set up a line of potatoes, and then step the game until a condition on the shared
 * level state holds. Money carries over from one round to the next, so a test with several rounds
 * compares differences.
 */
#include "platform/core/display.h"
#include "platform/core/game_clock.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particles.h"
#include "platform/ui/text.h"
#include "runner/potato_line.h"
#include "runner/run_manager.h"
#include "runner/track_objects.h"
#include "shell/extension_methods.h"
#include "support/finish_test.h"

namespace spud {
namespace {

using RunFinish = FinishTest;

int FilledCups() {
    int filled = 0;
    for (const auto& cup : FindByName("Finish")->GetAllInChildren<Cups>())
        filled += cup->fakePatoto->IsEnabled();
    return filled;
}

TEST_F(RunFinish, GoesFromTheHandToTheWayOnInNineSecondsAndOnlyOnce) {
    Boot();
    ApproachFinish(5, 2);
    const float receiptStart = Get("FisRef").Position().y;
    ASSERT_TRUE(RunUntil([] { return Level().finishCam->priority == 20; }, 15));
    const double start = Time().Now();
    // Answers with the seconds since the finish camera took over, not since the previous wait, so
    // the expected 1, 3, 6 and 9 are points on one timeline. A timeout gives -1, which fails the
    // EXPECT_NEAR around it.
    const auto secondsUntil = [&](const std::function<bool()>& condition) {
        return RunUntil(condition, 10) ? Time().Now() - start : -1;
    };
    EXPECT_FALSE(IsShown("SettingsButton"));
    RunFor(0.5);
    // Finishing by hand half a second into the sequence must change nothing: the times still count
    // from the camera switch, and the receipt still has five rows and one total.
    Level().TotallyFinished();

    EXPECT_NEAR(secondsUntil([] { return IsShown("Checkout/Hand"); }), 1, 0.1);
    ParticleSystem& burst = *Get("BigMoney").Get<ParticleSystem>();
    EXPECT_NEAR(secondsUntil([&] { return burst.Owner().Position().z > Get("Wall").Position().z; }), 3, 0.1);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_NEAR(secondsUntil([] { return IsShown("CarkifelekPanel"); }), 6, 0.1);
    EXPECT_NEAR(secondsUntil([] { return IsShown("FullscreenSuccess/FullscreenButton"); }), 9, 0.1);

    std::vector<std::string> receipt;
    for (const Object* row : Get("FisRef").Children()) receipt.push_back(row->GetInChildren<Text>()->GetText());
    // Five potatoes at a price of 2 give five equal rows and a total of 10.
    std::vector<std::string> expected(5, "Potato      2");
    expected.emplace_back("TOTAL  10");
    EXPECT_EQ(receipt, expected);
    EXPECT_EQ(TextOf("PriceText"), "5");
    EXPECT_NEAR(Get("FisRef").Position().y - receiptStart, 11.24f, 0.01f);
    EXPECT_THAT(Get("Checkout/Hand").Position(), IsNear(Get("HandRef").Position()));
    EXPECT_NEAR(Level().Player->Position().z, Get("Checkout").Position().z, 1) << "the wall holds the player";
    EXPECT_FALSE(IsShown("FullscreenFail")) << "the line emptied beyond the finish";
}

TEST_F(RunFinish, PaysEveryPotatoOnceAndKeepsTheTotalInView) {
    Boot();
    // The counts lie on both sides of the 13 cups that can fill: 12 potatoes fill 12 cups, while
    // 13 and 50 both fill 13, yet all 50 are paid.
    for (const auto& [potatoes, rate] : {std::pair{1, 60}, {12, 120}, {13, 30}, {50, 30}}) {
        SCOPED_TRACE(potatoes);
        Enter(3);
        framesPerSecond = rate;
        const float before = StoredMoney();
        ApproachFinish(potatoes);
        // The front of the line reaches the cups at the very edge of the track.
        ChangeX(*Level().mainPlatformManager->platformList.back(), 4);
        RunUntilShown("CarkifelekPanel");

        EXPECT_EQ(Level().FinishPotatosPrices, std::vector<int>(potatoes, 1));
        EXPECT_EQ(StoredMoney() - before, potatoes);
        EXPECT_EQ(FilledCups(), std::min(potatoes, 13));
        for (const Object* part :
             {Get("FisRef").Children().back(), Level().Player.Get(), &Get("Checkout/Hand")}) {
            const Vec2 seen = Camera::Main()->WorldToScreen(part->Position());
            EXPECT_TRUE((Rect{Vec2{0}, Screen().Size()}.Contains(seen))) << part->name;
        }
    }
}

TEST_F(RunFinish, FullAndEmptyCupsKeepClearOfThePlayer) {
    Boot();
    ApproachFinish(4);
    const std::vector<Ref<Cups>> cups = Get("Finish").GetAllInChildren<Cups>();
    float nearest = kInfinity;
    // Measures after every frame, because a cup that brushes past the player for a moment would be
    // missed by a check at the end. Height is left out of the distance.
    for (int frame = 0; frame < 8 * 60; ++frame) {
        Frames();
        for (const Ref<Cups>& cup : cups) {
            const Vec3 gap = cup->Owner().Position() - Level().Player->Position();
            nearest = std::min(nearest, std::hypot(gap.x, gap.z));
        }
    }
    // Without this, a finish that never got going would pass, since the cups would simply stay far
    // away.
    ASSERT_TRUE(IsShown("Checkout/Hand"));
    EXPECT_GT(nearest, 1.2f);
}

TEST_F(RunFinish, QuittingDuringThePayoutLosesNothing) {
    Boot();
    ApproachFinish(20);
    // All 20 prices are listed while less than 20 is stored, which proves that the restart falls
    // in the middle of the payout.
    ASSERT_TRUE(RunUntil([] { return Level().FinishPotatosPrices.size() == 20; }, 15));
    ASSERT_LT(StoredMoney(), 20);
    Reopen();
    EXPECT_EQ(TextOf("MoneyPill"), "20");
}

TEST_F(RunFinish, NewControlWinFollowsTheFrontPotatoOrTheFifth) {
    Boot();
    // The second number is an index into platformList: 3 potatoes give index 3, and 8 potatoes
    // stop at index 5.
    for (const auto& [potatoes, followed] : {std::pair{3, 3}, {8, 5}}) {
        Enter(3);
        ApproachFinish(potatoes);
        ASSERT_TRUE(RunUntil([] { return Level().IsFinishLineReached; }, 5));
        EXPECT_EQ(Level().finishCam->follow, Level().mainPlatformManager->platformList[followed]);
    }
}

}  // namespace
}  // namespace spud
