/*
 * Plays with the network switched off and on through the host. A level must wait behind the
 * NO_INTERNET notice until the network returns, while a level already won can be left in spite of
 * it.
 */
#include "platform/services/rewarded_videos.h"
#include "runner/run_manager.h"
#include "support/finish_test.h"

namespace spud {
namespace {

using Connectivity = FinishTest;
using testing::Contains;
using testing::Not;

TEST_F(Connectivity, ALevelWaitsForTheNetworkAndThenRestartsTheVideosOnce) {
    host.reachable = false;
    Boot();
    // Counted before the outage and compared at the end, so a handler added by the restart and
    // never removed shows up.
    const int listeners = Videos().rewardReceived.HandlerCount() + Videos().initialized.HandlerCount();
    TakeEffects(Effect::Video);
    TapToStart();
    RunFor(7);
    EXPECT_TRUE(IsShown("NO_INTERNET"));
    EXPECT_EQ(Level().Player->Position().z, 0);
    EXPECT_THAT(TakeEffects(Effect::Video), Not(Contains("initialized")));

    host.reachable = true;
    ASSERT_TRUE(RunUntil([] { return !IsShown("NO_INTERNET"); }, 2.1));
    // The run resumes within this second, but the videos start again later, and exactly once.
    RunFor(0.9);
    EXPECT_GT(Level().Player->Position().z, 5);
    EXPECT_THAT(TakeEffects(Effect::Video), Not(Contains("initialized")));
    RunFor(5);
    EXPECT_THAT(TakeEffects(Effect::Video), Contains("initialized").Times(1));
    EXPECT_EQ(Videos().rewardReceived.HandlerCount() + Videos().initialized.HandlerCount(), listeners);
}

TEST_F(Connectivity, TheWheelChecksAgainButAWonLevelCanStillBeLeft) {
    Boot();
    ApproachFinish(2);
    host.reachable = false;
    RunUntilShown("FullscreenSuccess/FullscreenButton");
    EXPECT_TRUE(IsShown("NO_INTERNET"));
    LeaveBy("FullscreenSuccess/FullscreenButton");
    EXPECT_EQ(TextOf("LevelBar"), "LEVEL 2");
}

}  // namespace
}  // namespace spud
