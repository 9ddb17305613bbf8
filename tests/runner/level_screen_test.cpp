/*
 * Plays the booted game through its screens, pressing the buttons a player would and then reading
 * the labels, the stored preferences and the recorded analytics events. The tests go from level to
 * level and in and out of the bonus scene, because what they guard has to survive a change of
 * scene: the level index, the billboards lent from a shared pool, and a button that is still
 * moving. A stored index has to be set before Boot or the load that should use it.
 */
#include "platform/core/game_clock.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/store.h"
#include "platform/ui/widget.h"
#include "runner/level_manager.h"
#include "runner/run_manager.h"
#include "services/billboard_pool.h"
#include "shell/button_holders.h"
#include "shell/scene_names.h"
#include "support/finish_test.h"

namespace spud {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class LevelScreen : public FinishTest {
protected:
    void WinAndContinue() {
        ApproachFinish(3);
        RunUntilShown("FullscreenSuccess/FullscreenButton");
        LeaveBy("FullscreenSuccess/FullscreenButton");
    }
    /// Without those of the analytics tracker, which names a level rather than its index.
    std::vector<std::string> TakeProgression() {
        // Taking empties the record, so a later call returns just the events that came after this
        // one.
        std::vector<std::string> events = TakeEffects(Effect::Analytics);
        std::erase_if(events, [](const std::string& event) {
            return event.rfind("progression", 0) != 0 || event.find("level_") != std::string::npos;
        });
        return events;
    }
};

TEST_F(LevelScreen, ThePressStartsTheRunAndClearsTheScreen) {
    Boot();
    ASSERT_TRUE(IsShown("Tutorial UI"));
    // Time is stopped first, so the scale of 1 below has to come from the press.
    Time().SetScale(0);
    Press({540, 450});
    EXPECT_TRUE(Level().isGameStarted);
    EXPECT_EQ(Time().Scale(), 1);
    for (const char* name : {"Tutorial UI", "UIM/FullscreenButton", "BonusLevelsButton"})
        EXPECT_FALSE(IsShown(name)) << name;
}

TEST_F(LevelScreen, RetryKeepsTheLevelAndEachIndexIsReportedOnce) {
    Boot();
    Lose();
    LeaveBy("RetryButton");
    EXPECT_EQ(TextOf("LevelBar"), "LEVEL 1");
    EXPECT_FALSE(IsShown("FullscreenFail"));
    WinAndContinue();
    EXPECT_EQ(TextOf("LevelBar"), "LEVEL 2");
    // This tap is what reports the start of index 4. Index 3 was begun twice, before and after the
    // loss, yet its start is listed once.
    TapToStart();
    EXPECT_THAT(TakeProgression(),
                ElementsAre("progression start 3", "progression complete 3", "progression start 4"));
}

TEST_F(LevelScreen, BonusLevelsArePlayedAndLeftWithoutTouchingTheLevel) {
    // A billboard still lent out when its scene goes is lost with it.
    const auto billboardsLent = [] {
        const std::vector<Ref<Object>>& ads = BillboardPool::Instance()->Ads;
        // An empty reference in the pool is a billboard that was destroyed together with a scene.
        EXPECT_TRUE(std::ranges::all_of(ads, [](const Ref<Object>& ad) { return bool(ad); }));
        return std::ranges::count_if(ads, [](const Ref<Object>& ad) { return ad && ad->IsActive(); });
    };
    // The first level has index 3, so index 7 shows as level 5.
    LM::StoreIndex(7);
    Boot();
    ASSERT_GT(billboardsLent(), 0);
    LeaveBy("BonusLevelsButton");
    EXPECT_GT(billboardsLent(), 0);
    EXPECT_EQ(TextOf("LevelBar"), "BONUS LEVEL");
    Lose();
    EXPECT_FALSE(IsShown("BackToLevelsButton"));
    LeaveBy("RetryButton");
    // The loss leaves the bonus index where it was. The win below moves it on to 1 and stays in
    // the bonus scene.
    EXPECT_EQ(Prefs().GetInt("BonusLevel"), 0);
    WinAndContinue();
    EXPECT_EQ(Prefs().GetInt("BonusLevel"), 1);
    EXPECT_EQ(Scenes().ActiveName(), kBonusSceneName);

    // Only the bonus scene's own name is reported; the stored level has not been played.
    const std::vector<std::string> events = TakeEffects(Effect::Analytics);
    EXPECT_THAT(events, Contains("progression complete level_bonus"));
    // The space ties the 7 to the start of a word, as in "progression start 7", so a 7 further
    // inside a number does not count.
    EXPECT_THAT(events, Not(Contains(HasSubstr(" 7"))));
    EXPECT_FALSE(Prefs().Has("Is SendedStart7") || Prefs().Has("Is SendedComplete7"));

    LeaveBy("BackToLevelsButton");
    EXPECT_GT(billboardsLent(), 0);
    EXPECT_EQ(Scenes().ActiveIndex(), 7);
    EXPECT_EQ(TextOf("LevelBar"), "LEVEL 5");
    TapToStart();
    EXPECT_THAT(TakeProgression(), ElementsAre("progression start 7"));
}

TEST_F(LevelScreen, TheRestaurantButtonShakenTwiceInARowComesToRestInItsPlace) {
    Boot();
    // This reference is used across two scene loads, so it relies on the canvas outliving the
    // scenes.
    const Widget& button = *IdleCanvasComponents::Find()->idleButton->Get<Widget>();
    const float rest = button.AnchoredPosition().x;
    // The level from which the restaurant is open shakes the button, and so does its bonus level.
    const int index = kFirstLevelBuildIndex + Level().idleButtonOpeningLevelCount - 1;
    LM::StoreIndex(index);
    // The load below does not go through LeaveBy, so the billboards are called back by hand first.
    TakeBillboardsBack();
    Scenes().Load(index);
    RunFor(0.6);
    ASSERT_NE(button.AnchoredPosition().x, rest) << "it shakes";
    LeaveBy("BonusLevelsButton");
    ASSERT_EQ(Scenes().ActiveName(), kBonusSceneName);
    // The second shake begins while the first has the button off its place. Were the shifted
    // position taken as the place to return to, the button would settle beside its start, which is
    // why the comparison is exact.
    RunFor(1.5);
    EXPECT_EQ(button.AnchoredPosition().x, rest);
}

}  // namespace
}  // namespace spud
