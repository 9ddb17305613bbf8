/*
 * Requests rewarded videos and checks who is told what, and when. Request notes "paid" and
 * "closed" under the caller's name in heard, so the order of entries shows which caller got which
 * answer. The video mode is set before a request and decides how that video ends. A rewarded video
 * lasts about three seconds, so waits of 3.1 seconds see it through.
 */
#include "services/rewarded_ad_manager.h"

#include "content/shell/outside_services.h"
#include "platform/core/game_clock.h"
#include "platform/services/rewarded_videos.h"
#include "platform/services/video_spot.h"
#include "platform/storage/store.h"
#include "platform/ui/controls.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "services/video_offer.h"
#include "support/runtime_test.h"

namespace spud {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RewardedAdTest : public RuntimeTest {
protected:
    void Start() {
        Instantiate(AddOutsideServices);
        Frames(2);
    }
    Component& NewCaller() { return NewObject().Add<Component>(); }
    bool Request(const std::string& name, Component& owner) {
        return VideoOffer::Request(
            owner, [this, name] { heard.push_back(name + " paid"); },
            [this, name] { heard.push_back(name + " closed"); });
    }
    bool Request(const std::string& name) { return Request(name, NewCaller()); }
    // Empties the list as well, so a loop compares only what its own round added.
    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // Runs after every test here. The two events are shared by all callers, so a handler left
    // behind by a finished, failed or destroyed caller could answer for a later one.
    void TearDown() override {
        EXPECT_EQ(RewardedAdManager::RewardSuccess.HandlerCount(), 0);
        EXPECT_EQ(RewardedAdManager::RewardHidden.HandlerCount(), 0);
    }

    std::vector<std::string> heard;
};

TEST_F(RewardedAdTest, OneVideoPaysOneCallerOnceWhileGameTimeStandsStill) {
    EXPECT_FALSE(Request("early"));
    Start();
    Videos().Initialize();
    Frames(2);
    // At five times the normal speed, game time that slipped on during the video would show
    // clearly.
    Time().SetScale(5);
    const double before = Time().Now();

    EXPECT_TRUE(Request("a"));
    EXPECT_FALSE(Request("b"));
    RunFor(1);
    engine->Quit();  // to the background and back
    // Adds up to 2.9 seconds, just short of the end, so nothing may be heard yet. The next 0.15
    // takes it past 3.
    RunFor(1.9);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Time().Now(), before);

    RunFor(0.15);
    EXPECT_THAT(heard, ElementsAre("a paid", "a closed"));
    EXPECT_THAT(TakeLog(), ElementsAre("Rewarded user: 1 spud"));
    EXPECT_GT(Time().Now(), before);
    EXPECT_TRUE(VideoOffer::IsAvailable());
}

TEST_F(RewardedAdTest, ACallerWhoseVideoFailedIsNotPaidByTheNextOne) {
    Start();
    // In both modes the request is accepted but ends without pay. Caller a hears "closed" once,
    // and b's reward must not reach it.
    for (const VideoMode mode : {VideoMode::Fail, VideoMode::Skip}) {
        Videos().SetMode(mode);
        EXPECT_TRUE(Request("a"));
        EXPECT_THAT(heard, IsEmpty());
        RunFor(2);
        Videos().SetMode(VideoMode::Reward);
        EXPECT_TRUE(Request("b"));
        RunFor(3.1);
        EXPECT_THAT(TakeHeard(), ElementsAre("a closed", "b paid", "b closed"));
    }
}

TEST_F(RewardedAdTest, TheSpotCountsDownAndItsCloseButtonForfeits) {
    Start();
    // Has to be set before the request, which builds the spot from it.
    Videos().spot = [](Object& root) {
        auto& spot = root.Add<VideoSpot>();
        spot.countdown = AddWidget(root, "Countdown").Add<Text>();
        spot.ring = AddWidget(root, "Ring").Add<Image>();
        spot.closeButton = AddWidget(root, "Close").Add<Button>();
    };
    Request("a");
    const Ref<VideoSpot> spot = FindByType<VideoSpot>();
    EXPECT_EQ(spot->countdown->GetText(), "3");
    RunFor(1.5);
    // With 1.5 seconds left the text rounds up to 2, while the ring shows the exact half.
    EXPECT_EQ(spot->countdown->GetText(), "2");
    EXPECT_NEAR(spot->ring->FillAmount(), 0.5f, 0.01f);

    spot->closeButton->onClick.Raise();
    // Closing early does not free the way at once: a new request is still refused here, and the
    // three seconds after it bring no late reward.
    EXPECT_FALSE(Request("b"));
    RunFor(3);
    EXPECT_THAT(heard, ElementsAre("a closed"));
    EXPECT_FALSE(spot);
    EXPECT_FALSE(Time().IsHeld());
}

TEST_F(RewardedAdTest, ACallerMayGoAwayDuringItsVideo) {
    Start();
    Component& destroyed = NewCaller();
    Request("destroyed", destroyed);
    Destroy(destroyed.Owner());
    RunFor(3.1);
    Component& hidden = NewCaller();
    Request("hidden", hidden);
    // An inactive caller still gets both answers, unlike the destroyed one above, which gets none.
    hidden.Owner().SetActive(false);
    RunFor(3.1);
    EXPECT_THAT(heard, ElementsAre("hidden paid", "hidden closed"));
}

TEST_F(RewardedAdTest, FreeVideosSucceedInsideTheRequest) {
    // Set before Start because the choice is made at the start; changing it back further down has
    // no effect on this session.
    Prefs().SetInt(kNoAdToggleKey, 1);
    Start();
    EXPECT_TRUE(Request("a"));
    EXPECT_THAT(heard, ElementsAre("a paid", "a closed"));
    // The reward is given while the request is still running, so a request made from inside it is
    // refused.
    EXPECT_TRUE(VideoOffer::Request(NewCaller(), [this] { EXPECT_FALSE(Request("nested")); }));
    Frames(2);
    EXPECT_THAT(TakeEffects(Effect::Video), ElementsAre("initialized"));

    Prefs().SetInt(kNoAdToggleKey, 0);
    Videos().Load(RewardedAdManager::Instance()->Rewarded_PlacementKey_Android);
    Frames(2);
    EXPECT_FALSE(VideoOffer::IsAvailable()) << "not until the next start, whoever else loads a video";
}

TEST_F(RewardedAdTest, FailedLoadsBackOffUntilOneSucceeds) {
    framesPerSecond = 20;
    Videos().SetMode(VideoMode::None);
    std::vector<long> delays;
    double last = 0;
    // Subscribed before Start so that the first failure, at 0, is counted. Each entry is the time
    // since the failure before it, in whole seconds.
    Videos().loadFailed.Subscribe(*this, [&](std::string_view) {
        delays.push_back(std::lround(Time().Now() - std::exchange(last, Time().Now())));
    });
    Start();
    // The waits double from 2 up to 64 and then stay there. Those listed add up to 190, so 192
    // seconds cover them, and the next try comes at 254, within the 64 seconds that follow.
    RunFor(192);
    EXPECT_THAT(delays, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
    EXPECT_FALSE(Request("a"));

    Videos().SetMode(VideoMode::Reward);
    RunFor(64);
    EXPECT_TRUE(VideoOffer::IsAvailable());
    Videos().SetMode(VideoMode::None);
    RunFor(3);
    // The success in between has set the wait back to its first step.
    EXPECT_EQ(delays.back(), 2);
}

}  // namespace
}  // namespace spud
