/*
 * Plays a level to its finish, where a wheel multiplies the money earned and the claim button asks
 * for a rewarded video. The tests fix the wheel's values and weights, stop its pointer and choose
 * how the next video ends, so that each payout can be foretold. Money, the video service and the
 * preferences last from one level to the next within a test, so payments are measured as
 * differences where several levels are played.
 */
#include "runner/multiplier_wheel.h"

#include "platform/animation/spin.h"
#include "platform/services/rewarded_videos.h"
#include "platform/storage/store.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "runner/run_manager.h"
#include "services/rewarded_ad_manager.h"
#include "services/runner_ads.h"
#include "services/video_offer.h"
#include "support/finish_test.h"

namespace spud {
namespace {

class MultiplierWheel : public FinishTest {
protected:
    static Carkifelek& Wheel() { return *Get("CarkifelekPanel").Get<Carkifelek>(); }
    static bool CanClaim() { return Get("claimBut").Get<Button>()->interactable; }

    /// With 10 earned, and a wheel that always stops on three times that.
    void ReachWheel() {
        Wheel().X_Multiple = {1, 2, 3, 4, 5, 6};
        // Just the third sector has a weight, so with 10 earned the wheel pays 10 * 3 = 30.
        Wheel().Probabilities = {0, 0, 10, 0, 0, 0};
        ApproachFinish(10);
        RunUntilShown("CarkifelekPanel");
        // With the spin off, the pointer stays where PointAt puts it.
        Get("anchor").Get<Spin>()->SetEnabled(false);
    }
    static void PointAt(float degrees) { Get("anchor").SetLocalEulerAngles({0, 0, degrees}); }
};

TEST_F(MultiplierWheel, EachLabelLiesWhereThePointerReadsItsValue) {
    Boot();
    for (const Object* label : Get("Cark/Image").Children()) {
        const Vec3 at = label->LocalPosition();
        // Turning the up direction by an angle about z gives (-sin, cos), so the angle to a label
        // is atan2(-x, y). A label straight to the left, at (-1, 0), gives 90 degrees.
        PointAt(glm::degrees(std::atan2(-at.x, at.y)));
        EXPECT_THAT(Get("anchor").LocalRotation() * kUp, IsNear(glm::normalize(at)));
        EXPECT_EQ(label->Get<Text>()->GetText(), "X" + std::to_string(Wheel().GetCarkValue()));
    }
}

TEST_F(MultiplierWheel, TheClaimFollowsThePointerAndBoundariesGoToEvenSectors) {
    Boot();
    ReachWheel();
    // Sectors are 60 degrees wide and counted from 0. At 60 the pointer is between sectors 0 and 1
    // and reads 0, worth $10; at 120 it is between 1 and 2 and reads 2, worth $30. So the even
    // sectors own both of their edges.
    const std::pair<float, const char*> cases[] = {{0, "$10"},   {60, "$10"},  {61, "$20"}, {120, "$30"},
                                                   {180, "$30"}, {300, "$50"}, {359, "$60"}};
    for (const auto& [angle, text] : cases) {
        PointAt(angle);
        Frames();
        EXPECT_EQ(TextOf("moneyText"), text) << angle;
    }
}

TEST_F(MultiplierWheel, StopsByWeight) {
    Boot();
    Wheel().Probabilities = {0, 1, 0, 0, 0, 3};
    std::map<float, int> stops;
    for (int i = 0; i < 2000; ++i) ++stops[Wheel().GetAngleFromProbabilities()];
    // A stop is the middle of its sector: 1 * 60 + 30 = 90 and 5 * 60 + 30 = 330. No other angle
    // may turn up.
    EXPECT_EQ(stops[90] + stops[330], 2000);
    // A weight of 1 in 4 gives 500 of 2000. The standard deviation is about 19, so a margin of 80
    // leaves little room for a chance failure.
    EXPECT_NEAR(stops[90], 500, 80);
}

TEST_F(MultiplierWheel, PaysOnceAndOnlyForAVideoWatchedToItsEnd) {
    struct Case {
        VideoMode mode;
        int free;
        // The whole gain of the level: 30 replaces the 10 earned and is not added to it. In the
        // last case no video can be had, but the preference grants the claim without one.
        float paid;
    };
    Boot();
    for (const Case test : {Case{VideoMode::Reward, 0, 30},
                            {VideoMode::Skip, 0, 10},
                            {VideoMode::Fail, 0, 10},
                            {VideoMode::None, 1, 30}}) {
        SCOPED_TRACE(static_cast<int>(test.mode));
        Videos().SetMode(test.mode);
        Prefs().SetInt(kNoAdToggleKey, test.free);
        Enter(3);
        const float before = StoredMoney();
        ReachWheel();
        Tap("claimBut");
        RunFor(8);
        // The wheel stops on its value whatever becomes of the video; what differs is whether the
        // money follows.
        EXPECT_EQ(Wheel().LastResult_X, 3);
        EXPECT_EQ(StoredMoney() - before, test.paid);
        EXPECT_FALSE(CanClaim()) << "although another video has loaded";
    }
}

TEST_F(MultiplierWheel, AnotherOffersVideoNeitherPaysNorUsesItUp) {
    Boot();
    int rewards = 0;
    const auto watchAnother = [&] {
        ASSERT_TRUE(VideoOffer::Request(Level(), [&] { ++rewards; }));
        RunFor(3.5);
    };
    // Once before the wheel appears and once while it waits, since both offers share the same
    // videos.
    watchAnother();
    ReachWheel();
    watchAnother();
    EXPECT_EQ(rewards, 2);
    EXPECT_EQ(StoredMoney(), 10);
    EXPECT_TRUE(CanClaim());
}

TEST_F(MultiplierWheel, TheLevelsHandlerShowsOnlyALoadedVideo) {
    Boot();
    RunnerRewardedAds::Instance()->ShowAd();
    EXPECT_TRUE(Videos().IsShowing());
    Videos().SetMode(VideoMode::None);
    // Long enough for the first video to end, with no other loaded after it because of the mode
    // set above.
    RunFor(4);
    // Drops the events of the first video, whose display would otherwise be found below.
    TakeEffects(Effect::Video);
    RunnerRewardedAds::Instance()->ShowAd();
    Frames(2);
    EXPECT_THAT(TakeEffects(Effect::Video), testing::Not(testing::Contains(testing::HasSubstr("display"))));
}

TEST_F(MultiplierWheel, ContinuingRightAfterTheVideoCostsNothing) {
    Boot();
    ReachWheel();
    RunUntilShown("FullscreenSuccess/FullscreenButton");
    Tap("claimBut");
    ASSERT_TRUE(RunUntil([] { return Level().isRewardedAdWatched; }, 5));
    // The reward is granted but not yet fully stored, which is the moment the player leaves; the
    // rest must still arrive.
    ASSERT_LT(StoredMoney(), 30);
    LeaveBy("FullscreenSuccess/FullscreenButton");
    EXPECT_EQ(TextOf("MoneyPill"), "30");
}

TEST_F(MultiplierWheel, TheClaimButtonFollowsTheVideosAvailability) {
    Boot();
    Videos().SetMode(VideoMode::None);
    ReachWheel();
    EXPECT_FALSE(CanClaim());
    // The handler tries again after a growing wait, and the button comes on once a video has loaded.
    Videos().SetMode(VideoMode::Reward);
    EXPECT_TRUE(RunUntil(CanClaim, 70));
}

}  // namespace
}  // namespace spud
